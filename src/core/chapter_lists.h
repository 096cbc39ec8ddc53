#pragma once

#include <QString>
#include <QStringList>

namespace core {

// A chapter list of an accelerated audiobook: the folder that holds its
// recordings and the chapters in their order; each chapter is the base name of
// its recording in the folder.
struct ChapterList {
    QString folder;         // "Book2" or "Book3"; empty for no list
    QStringList chapters;
};

// List 1 (31 chapters, Book2) or list 2 (39 chapters, Book3); any other n gives
// an empty list without a folder, which leaves the folder shown before in force.
ChapterList Fill_Chapters(int n);

} // namespace core
