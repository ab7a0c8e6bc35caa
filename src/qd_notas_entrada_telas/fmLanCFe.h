// Unit fmLanCFe: "Lançamento de CF-e (Cupom Fiscal Eletrônico)": a consumer
// receipt issued at a point of sale is read from its authorised XML file,
// completed (payment forms, invoice type, CFOP, people, freight, the order it
// settles), checked and recorded as an outbound note of species "C". The rules
// live in TLancamentoCFe; this form shows its datasets and runs its searches.
#pragma once

#include <fmToolBarForm.h>

#include <DB.h>

#include <QString>

#include <memory>

class QComboBox;
class QTabWidget;
class QToolButton;
class TDBEdit;
class TDBLookupComboBox;
class TDBMemo;
class TLancamentoCFe;
class TfrmDlgStatus;
class TztDBGrid;
class TztDbValueCombobox;
class TztEdit;
class IConsulta;

class TfrmLanCFe : public TfrmToolBarForm {
    Q_OBJECT
public:
    explicit TfrmLanCFe(QWidget* Owner = nullptr);
    ~TfrmLanCFe() override;

    TLancamentoCFe& Lancamento() { return *FLancamento; }

    void spdFindArquivoXMLClick();
    void CarregarXML(const QString& Arquivo);
    void spdFindClienteClick();
    void spdFindVendedorClick();
    void spdFindCorretorClick();
    void spdFindTransportadorClick();
    void spdFindPedidoClick();
    void spdFindCFOPClick();
    void PesquisarFormaPgto();
    void MostrarPagina(const QString& Pagina);

    void FormKeyDown(Word& Key, TShiftState Shift) override;
    void FormKeyPress(QChar& Key) override;

    TztEdit* edtArquivoXML{};
    QToolButton* spdFindArquivoXML{};
    TDBEdit* edtCodCliente{};
    QToolButton* spdFindCliente{};
    QTabWidget* pgcGeral{};
    QWidget* tbsItens{};
    QWidget* tbsPagtos{};
    QWidget* tbsObservacoes{};
    QWidget* tbsInconsistencias{};
    QWidget* tbsDadosComplementares{};
    TztDBGrid* dbgItens{};
    TztDBGrid* dbgPagamentos{};
    TztDBGrid* dbgInconsistencias{};
    TDBMemo* mmoObservacoes{};
    TDBLookupComboBox* dlcbTipo{};
    TDBEdit* edtCFOP{};
    QToolButton* spdFindCFOP{};
    QComboBox* cboTipoPedido{};
    TDBEdit* edtNumPed{};
    QToolButton* spdFindPedido{};
    TDBEdit* edtCodVendedor{};
    QToolButton* spdFindVendedor{};
    TDBEdit* edtCodCorretor{};
    QToolButton* spdFindCorretor{};
    TDBEdit* edtCodTransportador{};
    QToolButton* spdFindTransportador{};
    TztDbValueCombobox* dlcbFrete{};

protected:
    void FormCreate() override;
    void Incluir() override;
    void Excluir() override;
    void Gravar() override;
    void Cancelar() override;

private:
    void CriarComponentes();
    QWidget* PainelCabecalho();
    QWidget* PaginaItens();
    QWidget* PaginaPagamentos();
    QWidget* PaginaInconsistencias();
    QWidget* PaginaDadosComplementares();
    // Puts cdsDados into edit mode (when it is not) and writes a found code.
    void EscreverCodigo(const char* Campo, const QVariant& Codigo);

    std::unique_ptr<TLancamentoCFe> FLancamento;
    TfrmDlgStatus* FAguarde = nullptr;  // the wait notice of a load or a save
    std::shared_ptr<IConsulta> FTiposNota;
    TDataSource DSTiposNota;
};
