/*
 * Keeps references to the program and the start window, so both must outlive this page object.
 */
#include "frame/settings_page.h"

#include "frame/f00.h"
#include "frame/program.h"

namespace frame {

SettingsPage::SettingsPage(Program &program, F00 &f00) : program_(program), f00_(f00) {}

void SettingsPage::XpB5_Click() {}
void SettingsPage::XpB86_Click() {}
void SettingsPage::Ask_Nastr() {}
void SettingsPage::Command2_Click() {}

} // namespace frame
