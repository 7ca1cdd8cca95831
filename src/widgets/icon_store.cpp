/*
 * Draws the program's small pictures once and hands out references to the stored pixmaps. The
 * first call of program_icons() creates the store and fills it through load(), which gets its file
 * names from the same static functions other code can use to draw a picture at another size. Later
 * calls return that store, until the application object is destroyed.
 */
#include "widgets/icon_store.h"

#include "core/activity_catalogue.h"
#include "core/picture_loader.h"
#include "core/twips.h"

#include <QCoreApplication>

namespace sq {

namespace {

// Icons are designed 480 twips square, the game pictures 510.
QSize icon_size()
{
    return twips_to_pixels(480, 480);
}

QSize game_size()
{
    return twips_to_pixels(510, 510);
}

QPixmap icon(const QString& file_name)
{
    return load_icon_picture(file_name, icon_size());
}

} // namespace

QString IconStore::digit_file(int i)
{
    return QStringLiteral("digit%1.svg").arg(i);
}

QString IconStore::activity_file(int i)
{
    return activity_picture_file(i);
}

QString IconStore::game_file(int i, bool lit)
{
    return lit ? QStringLiteral("game%1_lit.svg").arg(i) : QStringLiteral("game%1.svg").arg(i);
}

void IconStore::load()
{
    for (int i = 0; i < digit_picture_count; ++i)
        digits_[i] = icon(digit_file(i));
    face_left_ = icon(QStringLiteral("face_left.svg"));
    face_right_ = icon(QStringLiteral("face_right.svg"));
    exit_icon_ = icon(QStringLiteral("exit_icon.svg"));
    exit2_icon_ = icon(QStringLiteral("exit2_icon.svg"));
    print_icon_ = icon(QStringLiteral("print_icon.svg"));
    focus_icon_ = icon(QStringLiteral("focus_icon.svg"));
    arrow_icon_ = icon(QStringLiteral("arrow_icon.svg"));
    question_icon_ = icon(QStringLiteral("question_icon.svg"));
    ear_icon_ = icon(QStringLiteral("ear_icon.svg"));
    for (int i = 0; i < activity_picture_count; ++i)
        activity_icons_[i] = icon(activity_file(i));
    // Each game has two files of one size, such as game0.svg and game0_lit.svg, kept under the
    // same index in two arrays.
    for (int i = 0; i < game_picture_count; ++i) {
        game_pictures_[i] = load_icon_picture(game_file(i, false), game_size());
        game_pictures_lit_[i] = load_icon_picture(game_file(i, true), game_size());
    }
}

const QPixmap& IconStore::operator_icon(Operator op) const
{
    // An operator has no pixmap of its own: it is turned into an activity index, so its sign is
    // the very picture of that activity.
    return activity_icon(activity_showing_operator(op));
}

namespace {
IconStore* the_store = nullptr;
}

const IconStore& program_icons()
{
    if (!the_store) {
        the_store = new IconStore;
        the_store->load();
        // Pictures go with the application object, not after it.
        qAddPostRoutine([] {
            // References handed out earlier end here; with the pointer cleared, a later call
            // builds a new store instead of returning the deleted one.
            delete the_store;
            the_store = nullptr;
        });
    }
    return *the_store;
}

} // namespace sq
