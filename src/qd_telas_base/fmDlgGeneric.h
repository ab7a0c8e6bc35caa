// Unit fmDlgGeneric: the fixed-frame dialog every dialog of the program
// descends from, with the Enter-as-Tab rule.
#pragma once

#include <Forms.h>

// The company setting that makes Enter move to the next field (TConfig::GetTabEnter,
// read at each key press); off while no Config exists.
bool TabEnterLigado();
// Memos and grids keep Enter for themselves; a grid's cell editor lives inside
// the view, so the parents of Controle up to Form count too.
bool ControleUsaEnter(const QWidget* Controle, const QWidget* Form);
// The form holds an enabled, shown button marked default.
bool TemBotaoPadrao(const QWidget& Form);

class TfrmDlgGeneric : public TForm {
    Q_OBJECT
public:
    explicit TfrmDlgGeneric(QWidget* Owner = nullptr);
    // Enter moves to the next control (and is swallowed) when key preview is
    // on and the company setting asks for it, except in memos and grids.
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    // The company setting TConfig::GetTabEnter, read at each key press; off
    // while no Config exists (nothing loaded says the user wants it).
    virtual bool TabEnter() const;
};
