#pragma once

#include "core/text_coder.h"
#include "goals/goals_fixture.h"
#include "goals/scrol_journal.h"
#include "goals/self_esteem.h"
#include "goals/self_esteem_journals.h"
#include "goals/text_cell.h"
#include "platform/caption_button.h"
#include "platform/windows1251.h"

#include <QFileInfo>
#include <QScrollBar>

// The self-esteem pages of a user's workspace, and the files they keep.
class EsteemTest : public GoalsTest {
protected:
    void SetUp() override
    {
        GoalsTest::SetUp();
        becomeUser("Мария");
    }

    goals::SelfEsteem &esteem() { return f02().selfEsteem(); }
    goals::SelfEsteemJournals &journals() { return f02().selfEsteemJournals(); }
    // Text6(n): the techniques' cells come first, the journals' after them.
    goals::TextCell &cell(int n)
    {
        return n < goals::SelfEsteem::CellCount ? *esteem().Text6[n] : *journals().Text6[n];
    }
    static QString initialText(int n)
    {
        return n < goals::SelfEsteem::CellCount ? goals::SelfEsteem::initialText(n)
                                                : goals::SelfEsteemJournals::initialText(n);
    }
    goals::Scrol_Journal &journal(int j) { return journals().journal(j); }
    QString file(const char *name) { return userDir("Мария") + "/" + QLatin1String(name); }
    QString journalFile(int j) { return file(journal(j).description().fileName.toLatin1().constData()); }

    // What the user types into a cell: the change handler hears it.
    void type(int n, const QString &text) { cell(n).setPlainText(text); }
    // The cells of a journal's row on the page, in file order.
    QStringList shown(int j)
    {
        QStringList texts;
        for (const goals::JournalColumn &column : journal(j).description().columns)
            texts << cell(column.cell).text();
        return texts;
    }
    void scrollTo(int j, int row) { journals().Scrol[j - 1]->setValue(row); }

    // The bytes of a file of coded lines, each text as a box holds it.
    static QByteArray coded(const QStringList &texts)
    {
        QByteArray bytes;
        for (const QString &text : texts)
            bytes += core::Encode_Text(platform::toFileLineBreaks(text)).toLatin1() + "\r\n";
        return bytes;
    }
};
