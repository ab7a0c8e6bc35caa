// The base of the person registries (companies, suppliers, users, groups):
// code and name, the address filled from the postal code, and a validation
// hook before saving.
#pragma once

#include "fmCadDataSet.h"

class QLabel;
class TAddrBizObj;
class TDBEdit;
class TSpeedButton;
class TztEdit;

class TfrmCadPessoa : public TfrmCadDataSet {
    Q_OBJECT
public:
    QLabel* Label1{};
    TztEdit* edtCodigo{};
    QLabel* lblRazaoSocial{};
    TDBEdit* edtNome{};

protected:
    explicit TfrmCadPessoa(QWidget* Owner = nullptr);

    // Run before saving; a concrete form raises to stop the save.
    virtual void ValidarDados() {}
    virtual void ValidarEndereco() {}

    TAddrBizObj* Pessoa() const;
    // Puts the registry's search button between the code and the name, on
    // the edits' row, and registers it as the search button.
    void ColocarBotaoPesquisa(TSpeedButton* Botao);
    void DSDadosDataChange(TField* Field);
    void DSDadosStateChange() override;
    void FormCloseQuery(bool& CanClose) override;
    void Incluir() override;
    void Gravar() override;
    void Excluir() override;
    void Cancelar() override;
    // Loads the typed code; registries that guard it with a right override it.
    virtual void edtCodigoExit();

private:
    void CriarComponentes();
};
