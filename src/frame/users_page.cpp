/*
 * Keeps references to the program and the start window, so both must outlive the page; QObject
 * gets no parent here, so the creator has to delete it.
 */
#include "frame/users_page.h"

#include "frame/f00.h"
#include "frame/program.h"

namespace frame {

UsersPage::UsersPage(Program &program, F00 &f00) : program_(program), f00_(f00) {}

void UsersPage::XpB3_Click() {}
void UsersPage::XpB4_Click() {}
void UsersPage::XpB8_Click() {}
void UsersPage::XpB9_Click() {}
void UsersPage::XpB10_Click() {}
void UsersPage::List1_Click() {}
void UsersPage::UsersList() {}
bool UsersPage::MakeUserDir(const QString &) { return false; }
void UsersPage::KillUser(const QString &) {}
void UsersPage::Kill_Guest() {}

} // namespace frame
