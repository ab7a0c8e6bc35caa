// Unit fmCustomEmiNotaFiscalEnt: the base of every screen on which the
// company issues a note for goods that come in (sales returns, other inbound
// operations, inbound transfers, imports). The participant is a supplier;
// the header row is written with the inbound columns; the save enters the
// goods in stock (available, or blocked until the prices are marked) with
// the cost update of purchases; and the commissions a returned sale paid are
// taken back from the seller's and broker's accounts. "Carregar Doc." starts
// a return note from a document the company issued.
#pragma once

#include "fmCustomEmiNotaFiscal.h"

class QToolButton;
class QLabel;

class TfrmCustomEmiNotaFiscalEnt : public TfrmCustomEmiNotaFiscal {
    Q_OBJECT
public:
    ~TfrmCustomEmiNotaFiscalEnt() override;

    // "Carregar Doc.": the issued document chosen in its dialog becomes a new
    // return note (participant, CFOP, reference and the chosen lines).
    void actCarregarDocumentoExecute();
    // The document of the dialog's datasets (header Doc, its lines Linhas,
    // the ticked ones taken) copied into a new note. Also used by the tests.
    void CarregarDocumento(TDataSet& Doc, TDataSet& Linhas);

    // When the stock-blocking setting is on and the note is a purchase or an
    // inbound transfer: the note flagged as waiting for its prices.
    void MarcarAguardandoPrecos(int NotaId);
    // The sales-return item check: both PIS and COFINS CSTs, except the one
    // being copied to every item.
    void ValidarCSTPISCOFINS(TDataSet& Itens);

    bool BloqueiaEstoque() const { return FBloqEstoqMarcPrc; }

    TAction* actCarregarDocumento{};
    QToolButton* tbCarregarDocumento{};
    QToolButton* spdFindDest_Remet{};
    QCheckBox* ckbDestacarDEntSai{};

protected:
    explicit TfrmCustomEmiNotaFiscalEnt(QWidget* Owner = nullptr);
    void AfterConstruction() override;
    void FormKeyDown(Word& Key, TShiftState Shift) override;

    // ---- the base's operations this layer supplies ----------------------------
    QString ObterTipo() override { return QStringLiteral("E"); }
    QString ObterTextoHistorico() override;
    QString ObterSQLInsertNota() override;
    void AtribuirParametrosNota(TIBSQL& Comando, TDataSet& Dados) override;
    TOpcoesGravacaoNota OpcoesGravacao() override;
    // The save's stock step: BaixarEstoque with movements and totals.
    void AtualizarEstoque(int NotaId, int Modo) override;
    // The commissions taken back; the NF-e screens then emit.
    void ConcluirProcesso(int NotaId) override;
    void CarregarParticipante(const QVariant& Codigo) override;
    void HabilitarParticipante(bool Habilitar) override;
    QString ObterSQLTiposNota() override;
    void PesquisarCSTIPI() override;
    void AntesCopiarParaTodos() override;
    void DepoisCopiarParaTodos() override;

    // ---- the layer's own operations -------------------------------------------
    // The supplier search into ACODFORNECEDOR (which loads him).
    virtual void PesquisarParticipante();
    // The goods of the note into stock; SomenteMovimentos records the
    // movements without touching the product totals (separate fiscal and
    // physical stock).
    virtual void BaixarEstoque(int NotaId, bool SomenteMovimentos);
    // The returned items' commissions written and those of the referenced
    // note taken back.
    virtual void EstornarComissoes(int NotaId);
    // The option the menu opens the screen by, which the debit of the
    // returned sale's commissions names.
    QString DireitoEntrada = QStringLiteral("EMI_NF_OUTR_ENT");
    // Called with the model of the document chosen in "Carregar Doc.",
    // before the note is filled.
    virtual void DoDocumentoCarregado(const QString&) {}
    // The reference row of the loaded document, by its model.
    void ReferenciarDocumento(TDataSet& Doc);

    bool FBloqEstoqMarcPrc = false;
    bool FCopiandoCSTPIS = false;
    bool FCopiandoCSTCOFINS = false;

private:
    void CriarComponentesEnt();
    void CalcularComissoesItem(TDataSet& Itens);
};
