// The gallery of the goal pictures: indexing a Pictures folder of 1000 files,
// and one scroll step that shows a 12-megapixel photo in both picture boxes,
// beside a bare load of the same photo.
#include "app/program.h"
#include "goals/gallery.h"
#include "goals/pictures.h"
#include "platform/text_file.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A program folder whose Pictures folder holds the files asked for.
struct PicturesFolder {
    QTemporaryDir dir;
    std::unique_ptr<app::Program> program;

    PicturesFolder() : program(std::make_unique<app::Program>(dir.path(), QString(), core::Services::system()))
    {
        QDir().mkpath(pictures());
    }
    QString pictures() const { return dir.path() + "/Pictures"; }
};

void BM_Load_Pictures_1000(benchmark::State &state)
{
    PicturesFolder folder;
    for (int i = 0; i < 1000; ++i)
        platform::writeBytes(folder.pictures() + QStringLiteral("/Картинка %1.png").arg(i), "x");
    for (auto _ : state) {
        goals::Load_Pictures(*folder.program);
        benchmark::DoNotOptimize(folder.program->state().Pic_Count);
    }
}
BENCHMARK(BM_Load_Pictures_1000)->Unit(benchmark::kMillisecond);

// A photo of 4000 x 3000 pixels, as cameras take them.
QString writePhoto(const QString &folder)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 4000, 3000);
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(1, QColor(250, 200, 120));
    painter.fillRect(photo.rect(), sky);
    for (int i = 0; i < 200; ++i)
        painter.fillRect(QRect((i * 977) % 4000, (i * 613) % 3000, 120, 80), QColor::fromHsv((i * 37) % 360, 160, 220));
    painter.end();
    const QString path = folder + "/Фото.jpg";
    photo.save(path, "JPG", 90);
    return path;
}

void BM_Gallery_ScrollStep_12Megapixel(benchmark::State &state)
{
    PicturesFolder folder;
    writePhoto(folder.pictures());
    QWidget page;
    goals::Gallery gallery(*folder.program, &page, &page);
    gallery.Load_Pictures();
    for (auto _ : state) {
        gallery.HScroll1_Change();
        benchmark::DoNotOptimize(gallery.Image14);
    }
}
BENCHMARK(BM_Gallery_ScrollStep_12Megapixel)->Unit(benchmark::kMillisecond);

void BM_Gallery_Baseline_BareQImageLoad(benchmark::State &state)
{
    PicturesFolder folder;
    const QString path = writePhoto(folder.pictures());
    for (auto _ : state) {
        QImage image(path);
        benchmark::DoNotOptimize(image.isNull());
    }
}
BENCHMARK(BM_Gallery_Baseline_BareQImageLoad)->Unit(benchmark::kMillisecond);

} // namespace
