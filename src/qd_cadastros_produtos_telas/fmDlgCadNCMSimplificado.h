// Unit fmDlgCadNCMSimplificado: the short NCM registry the product registry
// and the note entry open when a typed NCM code is not registered: the code
// comes from the caller, the user gives the description and the PIS/COFINS
// defaults, and the product without an NCM gets the new one.
#pragma once

#include <fmDlgOkCancelHelpApp.h>

#include <DB.h>
#include <dmConnection.h>

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class TDBEdit;
class TNCM;

// What is typed into Edit is shown and kept in upper case.
void MaiusculasAoDigitar(QLineEdit& Edit);

class TfrmDlgCadNCMSimplificado : public TfrmDlgOkCancelHelpApp {
    Q_OBJECT
public:
    explicit TfrmDlgCadNCMSimplificado(QWidget* Owner = nullptr);
    ~TfrmDlgCadNCMSimplificado() override;

    void SetCodigoProduto(const QString& Codigo) { FCodigoProduto = Codigo; }
    // Applies the new NCM and links the product, in one transaction; any
    // error rolls it back and is raised again.
    void Gravar();

    // (stored value, shown text) of the lists.
    using TItens = std::vector<std::pair<QString, QString>>;
    static const TItens& SituacoesPisCofins();
    static const TItens& NaturezasReceita();

    TNCM* NCM() const { return FNCM.get(); }

    TDBEdit* edtCodigo{};
    TDBEdit* edtDescricao{};
    TDBEdit* edtAliqPis{};
    TDBEdit* edtAliqCofins{};
    QComboBox* cboCSTPisEntrada{};
    QComboBox* cboCSTCofinsEntrada{};
    QComboBox* cboCSTPis{};
    QComboBox* cboCSTCofins{};
    QComboBox* cboNatPisEntrada{};
    QComboBox* cboNatCofinsEntrada{};
    QComboBox* cboNatPis{};
    QComboBox* cboNatCofins{};

private:
    QComboBox* NovaLista(const char* Nome, const char* Campo, const TItens& Itens);
    void btnOkClick();
    void LigarProduto();
    IConnectionSessionPtr FSessao;
    std::unique_ptr<TNCM> FNCM;
    TDataSource DSDados;
    QString FCodigoProduto;
    std::vector<std::pair<QComboBox*, QString>> FListas;  // list and its column
};
