#pragma once

#include "core/settings.h"
#include "goals/declaring.h"
#include "goals/gallery.h"
#include "goals/goals_fixture.h"
#include "goals/main_goals_file.h"
#include "goals/picture_box.h"
#include "goals/pictures.h"

#include <QBuffer>
#include <QColor>
#include <QDirIterator>
#include <QImage>
#include <QScrollBar>

#include <map>

// A user with main goals and a gallery of pictures, each of one colour, so
// that a test tells by a box's colour which picture it shows.
class PicturesTest : public GoalsTest {
protected:
    void SetUp() override
    {
        GoalsTest::SetUp();
        becomeUser("Мария");
        core::Load_Nastr(program());
        ASSERT_TRUE(QDir().mkpath(pictures()));
    }

    QString pictures() const { return const_cast<PicturesTest *>(this)->test().path("Pictures"); }
    QString user() { return userDir("Мария"); }
    goals::Declaring &room() { return f02().declaring(); }
    goals::Gallery &gallery() { return room().gallery(); }

    static QByteArray png(const QColor &colour, QSize size = QSize(40, 30))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    void addPicture(const QString &name, const QColor &colour) { putBytes(pictures() + '/' + name, png(colour)); }

    // Tiny files "n0000.png", "n0001.png", ... that sort in that order.
    void fillPictures(int count)
    {
        for (int i = 0; i < count; ++i)
            putBytes(pictures() + QStringLiteral("/n%1.png").arg(i, 4, 10, QLatin1Char('0')), "x");
    }
    // Every file under the Pictures folder by its path there, with its bytes.
    std::map<QString, QByteArray> picturesContents() const
    {
        std::map<QString, QByteArray> contents;
        const QDir folder(pictures());
        QDirIterator files(pictures(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            contents[folder.relativeFilePath(path)] = fileBytes(path);
        }
        return contents;
    }

    static QColor colourOf(const goals::PictureBox *box)
    {
        // A box without a picture gives an invalid QColor, which equals no solid colour a test may
        // expect.
        return box->hasPicture() ? QColor(box->picture().pixel(0, 0)) : QColor();
    }

    void storeGoals(const QStringList &items) { putBytes(goals::mainGoalsPath(user()), codedLines(items)); }
    QString picFile(const QString &item) { return user() + '/' + goals::pictureFileName(item); }
};
