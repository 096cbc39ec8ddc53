#include "selfcorrection/questions.h"

#include "core/runtime.h"
#include "kit/page_kit.h"
#include "platform/caption_button.h"
#include "platform/clickable_label.h"
#include "platform/launcher.h"
#include "platform/page_control.h"
#include "platform/rich_text_box.h"
#include "selfcorrection/dispatchers.h"
#include "selfcorrection/f01.h"

#include <QLabel>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

namespace selfcorrection {

namespace {

// The position counts: entry i captions the button that opens Data/<i + 9>.res, so reordering the
// captions without renaming the documents would put titles over the wrong texts.
const std::array<const char16_t *, Questions::SectionCount> SectionCaptions = {
    u"Проблемы с самим собой ",
    u"Деньги, работа, бизнес",
    u"Дети и родители. Кто прав, кто виноват?",
    u"Мужчина и женщина, что их соединяет и разъединяет",
    u"Болезни, пьянство, наркомания",
    u"Проблемы в отношениях между друзьями, родственниками, в коллективе",
    u"Наш взгляд на экстрасенсорику, целительство, другие школы и направления",
    u"Непонятные моменты методики Велиорного пути",
};

} // namespace

const QString Questions::Placeholder = QStringLiteral("Данные не найдены или повреждены");

Questions::Questions(core::Runtime &runtime, F01 &f01) : runtime_(runtime), f01_(f01)
{
    const auto [sections, layout] = f01.pageToFill(Page::Questions);
    kit::addHeading(layout, QStringLiteral("Label11_7"), QStringLiteral("Ответы на вопросы"));
    kit::addText(layout, QStringLiteral("Здесь собраны ответы автора на вопросы читателей о самых разных "
                                        "жизненных ситуациях. Выберите раздел, и вы найдете в нем вопросы, "
                                        "похожие на ваши, и ответы на них с точки зрения методики."))
        ->setObjectName(QStringLiteral("Label7"));
    Label8 = kit::makeLinkLabel(sections, QStringLiteral("Label8"),
        QStringLiteral("Часть этих ответов была опубликована в двух книгах автора или разослана читателям "
                       "с сайта %1").arg(runtime.endpoints().authorSite));
    connect(Label8, &platform::ClickableLabel::clicked, this, &Questions::Label8_Click);
    layout->addWidget(Label8);
    for (int i = 0; i < SectionCount; ++i) {
        XpB34[std::size_t(i)] = kit::makeButton(sections, QStringLiteral("XpB34_%1").arg(i),
                                                QString::fromUtf16(SectionCaptions[std::size_t(i)]));
        kit::fitButton(XpB34[std::size_t(i)], 440, 30);
        connect(XpB34[std::size_t(i)], &QPushButton::clicked, this, [this, i] { XpB34_Click(i); });
        layout->addWidget(XpB34[std::size_t(i)], 0, Qt::AlignHCenter);
    }
    layout->addStretch();
    f01.dispatchers().placeMembers(Page::Questions, layout);

    const auto [reader, answers] = f01.pageToFill(Page::Answers);
    Label11_4 = kit::pageHeading(QString(), reader);
    Label11_4->setObjectName(QStringLiteral("Label11_4"));
    answers->addWidget(Label11_4);
    RichTextBox1 = new platform::RichTextBox(reader);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    connect(RichTextBox1, &platform::RichTextBox::clicked, this, &Questions::RichTextBox1_Click);
    answers->addWidget(RichTextBox1, 1);
    f01.dispatchers().placeMembers(Page::Answers, answers);
}

void Questions::XpB34_Click(int index)
{
    // The index subscripts XpB34 below, so one outside 0 to 7 leaves the title, the text and the
    // page as they are.
    if (index < 0 || index >= SectionCount)
        return;
    // The last section's text goes before the load starts, so it cannot stand under the new title.
    // Index 0 loads Data/9.res and index 7 loads Data/16.res.
    RichTextBox1->setPlainText(Placeholder);
    Label11_4->setText(XpB34[std::size_t(index)]->caption());
    // A missing, empty or damaged document leaves the placeholder in sight.
    if (!RichTextBox1->LoadFile(runtime_.path(QStringLiteral("Data/%1.res").arg(index + 9))))
        RichTextBox1->setPlainText(Placeholder);
    f01_.ATab->setTab(Page::Answers);
}

void Questions::RichTextBox1_Click()
{
    // Moving the caret to the start can scroll the view up to it, so the bar's value is read first
    // and put back afterwards.
    QScrollBar *bar = RichTextBox1->verticalScrollBar();
    const int kept = bar->value();
    RichTextBox1->setSelStart(0);
    bar->setValue(kept);
}

void Questions::Label8_Click()
{
    runtime_.launcher().openUrl(QUrl(runtime_.endpoints().authorSite));
}

} // namespace selfcorrection
