// Unit fmDlgParamListagensTributarias: the dialogs of the tax-parameter
// listings: "Listagem de NCM's" and "Listagem de Produtos e Parâmetros
// Tributários". Ok previews the listing and leaves the dialog open for the
// next one; a refused value keeps everything typed.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <QVariant>

class QCheckBox;
class QComboBox;
class QToolButton;
class TNumEdit;
class TztEdit;

class TfrmDlgParamListagemNCM : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamListagemNCM(QWidget* Owner = nullptr);

    // Needs the print right on "TABELA_NCM" (ESecurityError "Acesso negado").
    static void Exibir();
    void btnOkClick();

    QComboBox* cbxOrdem{};
    TztEdit* edtFiltro{};
    QComboBox* cbxTipo{};
    QComboBox* cbxStatus{};
    QCheckBox* chkApenasLigados{};
};

class TfrmDlgParamRelListagemProdParamTrib : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgParamRelListagemProdParamTrib(QWidget* Owner = nullptr);

    static void Exibir();
    void btnOkClick();
    // The report's parameter array (uListagensTributarias::TParamProdTrib);
    // false, after telling the user, when a value is refused.
    bool MontarParametros(QVariant& Parametros);
    // The CST ICMS box's check, also run when the box is left.
    bool ValidarCSTICMS();
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    QComboBox* cbxOrdem{};
    QCheckBox* chkNCM{};
    TztEdit* edtNCM{};
    QToolButton* spdFindNCM{};
    TztEdit* edtDescricaoNCM{};
    QComboBox* cbxCstPis{};
    QComboBox* cbxCstCofins{};
    QComboBox* cbxAliquotaECF{};
    QCheckBox* chkFatorReducao{};
    TNumEdit* edtFatorReducao{};
    TztEdit* edtCstIcms{};
    QCheckBox* chkMVA{};
    TNumEdit* edtMVA{};

protected:
    void FormCreate() override;

private:
    void MostrarDescricaoNCM();
    void PesquisarNCM();
};
