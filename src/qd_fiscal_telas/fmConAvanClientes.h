// Unit fmConAvanClientes: "Consulta Avançada de Clientes": the customers by
// a text on one chosen column and about twenty ticked filters, counted by a
// query of their own; from the result the registry, the customer's
// situation, mailing labels and collection letters.
#pragma once

#include <fmCustomConAvan.h>

#include <QList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QToolButton;
class TConAvanClientesModel;
class TfmePeriodo;
class TqrMalaDireta;
class TztEdit;
class TEtiquetasMalaDireta;

class TfrmConAvanClientes : public TfrmCustomConAvan {
    Q_OBJECT
public:
    explicit TfrmConAvanClientes(QWidget* Owner = nullptr);
    ~TfrmConAvanClientes() override;

    // The dialogs and screens the query reaches; the defaults are the
    // program's own, tests script them.
    struct TServicos {
        std::function<bool(int& TipoEndereco)> EscolherEndereco;
        std::function<bool(int& Quantidade)> PerguntarEtiquetas;
        std::function<void(TqrMalaDireta& Cartas)> VisualizarCartas;
        std::function<void(int Cliente)> AbrirCadastro;
        std::function<void(int Cliente)> InformacoesCliente;
    };
    static TServicos& Servicos();

    TConAvanClientesModel& Model() { return *FModel; }

    void Pesquisar() override;
    // The model counts the result with the search.
    int QtdRegistros(TDataSet&) override;
    void PesquisarVendedor();
    void PesquisarBairro();
    void PesquisarCidade();
    void PesquisarCorretor();
    // Leaving a seller or broker code: its name, or the "não cadastrado" text.
    void ConsultarVendedor(TztEdit* Codigo, TztEdit* Nome, const QString& NaoCadastrado);

    // The labels of the selected rows, or that many of the current one.
    void actImprimirEtiquetasExecute();
    // Collection letters of level Nivel (1 to 4) to the selected customers.
    void CartaMalaDireta(int Nivel);
    // The codes of the selected rows in selection order.
    QList<int> ClientesSelecionados();

    QComboBox* cboCampo{};
    TztEdit* edtProcura{};
    QCheckBox* chkDtCadastro{};
    QComboBox* cboDtCadastroOp{};
    TfmePeriodo* fmePeriodoDtCad{};
    QCheckBox* chkVrUltCompra{};
    QComboBox* cboValorOp{};
    TztEdit* edtValor{};
    QWidget* lblE{};
    TztEdit* edtValorFin{};
    QCheckBox* chkDtUltCompra{};
    QComboBox* cboDataOp{};
    TfmePeriodo* fmePeriodoDtUltCpr{};
    QCheckBox* chkVendedor{};
    TztEdit* edtCodVendedor{};
    QToolButton* spdVendedor{};
    TztEdit* edtNomeVendedor{};
    QToolButton* spdNomeVendedor{};
    QCheckBox* chkCorretor{};
    TztEdit* edtCodCorretor{};
    QToolButton* spdCorretor{};
    TztEdit* edtNomeCorretor{};
    QCheckBox* chkBairro{};
    TztEdit* edtBairro{};
    QToolButton* spdBairro{};
    QCheckBox* chkCidade{};
    TztEdit* edtCidade{};
    QToolButton* spdCidade{};
    QCheckBox* chkUF{};
    QComboBox* cboUF{};
    QCheckBox* chkTipoCadastro{};
    QComboBox* cboTipoCadastro{};
    QCheckBox* chkTipo{};
    QComboBox* cboTipo{};
    QCheckBox* chkCRT{};
    QComboBox* cboCRT{};
    QCheckBox* chkContribIPI{};
    QComboBox* cboContribIPI{};
    QCheckBox* chkIndIE{};
    QComboBox* cboIndIE{};
    QCheckBox* chkAniversario{};
    QComboBox* cboMes{};
    TztEdit* edtDia{};
    QCheckBox* chkBloqueado{};
    QComboBox* cboBloqueado{};
    QCheckBox* chkInativos{};
    QCheckBox* chkTabelaPrecos{};
    QComboBox* cboTabelaPrecos{};
    QCheckBox* chkContaBloqueada{};
    TztEdit* edtMotivo{};

    TAction* actAbrirCadastro{};
    TAction* actInformacoesCliente{};
    TAction* actImprimirEtiquetas{};
    QAction* mnuMalaDiretaNivel[4]{};

protected:
    void FormCreate() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CriarFiltros();
    void CriarResultados();
    void CriarAcoes();
    void TransferirFiltros();
    void OperadorAlterado();

    TConAvanClientesModel* FModel{};
};
