// Unit fmCadInstrucoesCobranca: the registry of the collection instructions:
// the two-character code the user types, its description and its bank. A
// new instruction takes its code from the code box when it is saved.
#pragma once

#include <fmCad2Flds.h>

class TDBEdit;
class TInstrucoesCobranca;

class TfrmCadInstrucoesCobranca : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadInstrucoesCobranca(QWidget* Owner = nullptr);
    ~TfrmCadInstrucoesCobranca() override;

    TDBEdit* edtCodBanco{};
    TSpeedButton* spdFindBanco{};
    TDBEdit* edtNomeBanco{};

    TInstrucoesCobranca* Instrucoes() const { return FInstrucoes; }
    void spdFindBancoClick();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    void FormCreate() override;
    void Incluir() override;
    void Gravar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;

private:
    void CriarComponentes();
    void ExigirConsulta() const;
    TInstrucoesCobranca* FInstrucoes = nullptr;  // owned by the form
};
