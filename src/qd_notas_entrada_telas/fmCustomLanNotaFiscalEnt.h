// Unit fmCustomLanNotaFiscalEnt: the inbound layer of the entry screens:
// notes a supplier (or another party registered as one) issued to the
// company. The participant is a supplier, the note types are inbound ones,
// each item gets the inbound checks, and the save (TGravacaoNotaEntrada:
// the inbound header insert, the flag of a note awaiting price marking, the
// payables of the titles grid, the stock entry with the cost update, the
// linked purchase order settled and the products' FCI, barcode and NCM
// taken from the note) runs in the form transaction.
//
// The layer is abstract: the screens are thin descendants that fix the
// model, species, note types and history text (fmLanEntCompra and its kin),
// and the kind of their note's save (VarianteEntrada, NumeraNaGravacao).
// What the save is handed lives in fmCustomLanNotaFiscalEntGravacao.cpp,
// the purchase order in fmCustomLanNotaFiscalEntPedido.cpp and the supplier
// XML import in fmCustomLanNotaFiscalEntXML.cpp.
#pragma once

#include "fmCustomLanNotaFiscal.h"

#include <uGravacaoNotaEntrada.h>

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QGroupBox;
class QJsonObject;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class TDBEdit;
class TPedidosCompra;
class TProdutos;
class TfrmDlgPreLanNFeEnt;
class TfrmDlgStatus;

class TfrmCustomLanNotaFiscalEnt : public TfrmCustomLanNotaFiscal {
    Q_OBJECT
public:
    ~TfrmCustomLanNotaFiscalEnt() override;

    // ---- own virtual operations, in slot order ------------------------------------------------------------
    // Called with the NF-e pre-entry dialog before it is shown; nothing here.
    virtual void PrepararPreLancamento(TfrmDlgPreLanNFeEnt& Dialogo);

    // ---- the base operations the layer fills in ---------------------------------------------------------
    QVariant GetCodParticipante() override;
    void PesquisarParticipante() override;
    void HabilitarParticipante(bool Habilitar) override;
    QString GetTipo() override { return QStringLiteral("E"); }
    QString GetSQLTiposNota() override;
    QString GetTextoHistorico() override;
    bool ExisteNota(const QVariant& Participante, const QString& Modelo, const QString& Numero,
                    const QString& Serie) override;
    // A new note that matches a stored one only warns (false); otherwise the
    // stored note is opened, "Nota não encontrada" when there is none.
    bool CarregarNota(const QVariant& Participante) override;
    void CalcularBasePIS() override;
    void CalcularBaseCOFINS() override;
    void ValidarItem(TDataSet& Itens) override;
    void PesquisarPedido() override;
    void PesquisarOrcamento() override {}
    void AtualizarDadosParticipante(const QVariant& Codigo) override;
    void PrepararNovoLancamento(int NotaId) override;
    QString GetSQLTitulos() override;
    std::unique_ptr<TGravacaoNotaLancada> CriarGravacao() override;
    void PreencherGravacao(TGravacaoNotaLancada& G) override;
    TGravacaoNotaEntrada& GravacaoEntrada() { return static_cast<TGravacaoNotaEntrada&>(Gravacao()); }

    // ---- purchase order --------------------------------------------------------------------------------
    // The order typed in edtPedCompra onto a new note: its supplier, carrier,
    // freight and id into the header, its open lines as the items.
    void CarregarPedidoCompra();
    // The number in edtPedCompra (0 for none).
    int NumeroPedidoCompra() const;
    TPedidosCompra& PedidoCompra() { return *FPedidoCompra; }

    // ---- supplier NF-e import ------------------------------------------------------------------------
    // What the pre-entry dialog hands over after OK: the order number typed
    // (0 for none), the file, its two options and its three record sets,
    // whose numbers are texts in the local decimal format.
    struct TPreLancamentoNFe {
        int NumPedCompra = 0;
        QString ArquivoXML;
        bool ManterNCM = false;
        bool IcmsRetidoPorST = false;
        TDataSet& Dados;
        TDataSet& Itens;
        TDataSet& Duplicatas;
    };
    // A number of the dialog: Null, empty or blank gives 0.
    static double ValorXML(const QVariant& Valor);
    // A new note on screen made of the pre-entry: header, items, titles.
    // False when the supplier or the carrier is not registered (the box was
    // shown and the import ends there). StatusDlg (may be null) shows the steps.
    bool ImportarPreLancamento(const TPreLancamentoNFe& Pre, TfrmDlgStatus* StatusDlg = nullptr);

    // ---- events --------------------------------------------------------------------------------------
    void actGravarExecute();
    void spdFindPedidoClick();
    void edtPedCompraExit();
    void btnImportarXMLClick();

    // ---- form state ----------------------------------------------------------------------------------
    // bloq_estoq_marc_prc, read when the form is made: purchases and inbound
    // transfers enter blocked stock until their prices are marked.
    bool BloquearEstoqueMarcacaoPreco = false;
    // The XML import took the order from its dialog: leaving edtPedCompra
    // does not load it again.
    bool PedidoCarregadoXML = false;

    // ---- the screen ----------------------------------------------------------------------------------
    QLabel* lblPedCompra{};
    QLineEdit* edtPedCompra{};
    QToolButton* spdFindPedido{};
    QToolButton* btnImportarXML{};
    QWidget* tsInfo{};
    QLabel* pnlInfo{};
    QPlainTextEdit* memInfo{};
    QLabel* lblTipoAtlzPreco{};
    QRadioButton* radPrecoCustoMedio{};
    QRadioButton* radPrecoDigitado{};
    // "NUMEROS DE SEGURANÇA": hidden; the model-1 screens show it.
    QGroupBox* grpNumerosSeguranca{};
    TDBEdit *edtFormIni{}, *edtFormFin{}, *edtSelo{}, *edtSeloFin{}, *edtAIDF{};

protected:
    explicit TfrmCustomLanNotaFiscalEnt(QWidget* Owner = nullptr);
    // The kind of inbound note the screen records (its stock step), and
    // whether the save numbers a note that has no number box.
    TGravacaoNotaEntrada::TVariante VarianteEntrada = TGravacaoNotaEntrada::TVariante::Comum;
    bool NumeraNaGravacao = false;
    // The option the menu opens the screen by, which its save asks again.
    QString DireitoEntrada = QStringLiteral("NOTASCOMPRA");
    QString DireitoNota() const override { return DireitoEntrada; }
    // What a screen hides or narrows: a box with the label that names it,
    // the "Importar XML" button, a number box of so many digits.
    void OcultarComRotulo(QWidget* Controle);
    void OcultarImportacaoXML();
    static void DefinirDigitos(QLineEdit* Caixa, int Digitos);
    void FormCreate() override;
    void AfterConstruction() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

private:
    void CalcularBaseSemCredito(const char* Base, const char* CST);
    // A DEBUG line of the logger.
    static void Log(const QString& Texto);
    void CriarComponentesEnt();
    void CriarNumerosSeguranca();
    // The item grid's columns in the inbound order, with their captions.
    void CriarColunasItens();
    void cdsDadosNewRecordEnt();
    void cdsDadosATIPOChange();
    // The note type's code of the header.
    QString ATipo();
    // A note being typed, not a stored one shown again (the header leaves
    // the insert state once its first item is kept in the recovery file).
    bool NotaNova();
    bool ImportarCabecalhoXML(const TPreLancamentoNFe& Pre);
    void ImportarItensXML(const TPreLancamentoNFe& Pre);
    void ImportarTitulosXML(TDataSet& Duplicatas);
    // The file's text loaded into an XML document and written out again
    // (empty when the file cannot be opened).
    static QString XMLDoArquivo(const QString& Arquivo);

    std::unique_ptr<TPedidosCompra> FPedidoCompra;
};
