// Unit fmCadBancos: the registry of the banks' codes, names and check digits;
// the user types the three-digit code of a new bank.
#pragma once

#include <fmCad2Flds.h>

class TBancos;
class TDBEdit;

class TfrmCadBancos : public TfrmCad2Flds {
    Q_OBJECT
public:
    explicit TfrmCadBancos(QWidget* Owner = nullptr);
    ~TfrmCadBancos() override;

    QLabel* lblDigitoBanco{};
    TDBEdit* edtDigitoBanco{};

    TBancos* Bancos() const { return FBancos; }

protected:
    void FormCreate() override;

    void Incluir() override;
    void Gravar() override;
    void Pesquisar() override;
    void edtCodigoExit() override;
    void DSDadosStateChange() override;
    void actImprimirExecute();

private:
    void CriarComponentes();
    // The query right, unless a new bank is being typed.
    void ExigirConsulta() const;
    TBancos* FBancos = nullptr;  // owned by the form
};
