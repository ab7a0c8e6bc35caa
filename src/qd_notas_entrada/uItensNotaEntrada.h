// Unit uItensNotaEntrada: the items of a note recorded on an entry screen
// ("lançamento"), without the screen. It works on the screen's two datasets by
// field name: the header (cdsDados, one row in insert or edit) and its items
// (cdsItens, current row): a new item's defaults, the product look-up with its
// units and factor, the item taxes with the chain of recomputations each field
// change starts, the header totals, the apportionment of a note value over the
// items, the copy of a value to every item, the checks of each field and of
// each item before the save.
//
// The entry form owns one object, keeps the participant state in its context
// (UFParticipante, TipoICMS, AliquotaInterestadual) and the "Calc Auto" box in
// CalcAuto, and either calls Ligar (every reaction below attached to the
// fields) or calls the entry points from its own handlers; each entry point
// names the form event that runs it.
//
// Money is Currency, cut (not rounded) to cents with the entry forms' cut
// trunc(v / 0.01 + 0.0001) × 0.01; only the item ICMS, ICMS ST,
// FCP and FCP ST values follow metodo_calc_vr_icms (1 cuts, else rounds with
// ties to even). Rates, factors and quantities are doubles. Situation codes are
// texts, and a list test is a substring test against a comma-separated list.
#pragma once

#include <Currency.h>
#include <DB.h>
#include <uPergunta.h>
#include <uRegrasFiscais.h>
#include <uVarConst.h>

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class IConsulta;

// The company, its settings and the form state the computations read. The
// form fills it from the company in use (DaEmpresaAtual) and keeps the
// participant part current (CarregarParticipante); a test fills it by hand.
// MetodoCalcVrICMS 1 cuts the ICMS/ST/FCP values as the entry forms cut.
struct TContextoNotaEntrada : RegrasFiscais::TEmpresaFiscal {
    // The company's settings besides TEmpresaFiscal's.
    double ICMSVendaUFEmpresa = 0;      // ICMSVendaUFEmpresa: the sale rate of the company's state
    bool ReferenciaOuCodigo = false;    // TConfig.GetReferenciaOuCodigo: products typed by reference
    bool UsarCodBarras = false;         // TLocalConfig.GetUsarCodBarras: products typed by barcode
    int QtdeDigCodProduto = 0;          // TConfig.GetQtdeDigCodProduto: fixed digits of a product code

    // The form state kept by the participant handling of the form.
    QString UFParticipante;            // the state used for ICMS; UFEmpresa for a new note
    int TipoICMS = 1;                  // 1 inside the company's state, 3 a customer of another state
    double AliquotaInterestadual = 0;  // ICMSVendaUFEmpresa unless a customer of another state sets its own
    bool CalcAuto = true;              // chkCalcAuto ("Ativar cálc. auto (F12)")

    // The company in use (Config, EmpresaAtual, LocalConfig and the rates of
    // its state); the participant part set as for a new note.
    static TContextoNotaEntrada DaEmpresaAtual();
};

// The kinds of product code typed on an item.
enum class TTipoCodigoItem { Codigo = 0, Referencia = 1, CodigoBarras = 2 };

// How the item grid paints a cell's font (dbgItemsDrawColumnCell).
enum class TCorItemNota { Inalterada, Preta, Vermelha, Cancelado };

// The item columns a product code scheme hides (ConfigurarColunasItens).
struct TColunasIdentificacao {
    bool Codigo = true, Referencia = true, CodigoBarras = true;  // shown
};

namespace DadosNotaEntrada {
// The columns of the item dataset of an entry screen (qryItens: notas_items,
// the product's columns and the transient ones), money as Currency with four
// decimals; the calculated NQTDE_TRANS, NPRECO_TRANS, FATOR_RED and CSOSN are
// made by CriarCamposCalculadosItens before the dataset opens.
void DefinirCamposItens(TFieldDefs& Defs);
void CriarCamposCalculadosItens(TDataSet& Itens);
}  // namespace DadosNotaEntrada

class TItensNotaEntrada {
public:
    // Dados: the header (one row, in insert or edit); Itens: its items.
    // Neither is owned.
    TItensNotaEntrada(TDataSet& Dados, TDataSet& Itens, TContextoNotaEntrada Contexto);
    virtual ~TItensNotaEntrada();
    TItensNotaEntrada(const TItensNotaEntrada&) = delete;
    TItensNotaEntrada& operator=(const TItensNotaEntrada&) = delete;

    // Attaches every reaction below to the item and header fields (after the
    // datasets' fields exist; a handler already there runs first): the item
    // dataset's OnNewRecord, OnCalcFields, AfterPost and AfterDelete, the item
    // fields' OnChange and OnValidate, and the header's apportioned fields.
    void Ligar();

    TDataSet& Dados() const { return FDados; }
    TDataSet& Itens() const { return FItens; }
    TContextoNotaEntrada& Contexto() { return FContexto; }
    const TContextoNotaEntrada& Contexto() const { return FContexto; }
    // Outside 1..3: uQD_Classes::EValidationError "TipoICMS inválido: %d".
    void SetTipoICMS(int Value);

    // --- hooks the form fills --------------------------------------------
    TPergunta OnPergunta;                                         // questions and message boxes
    std::function<void(const QString& Texto)> OnLog;              // debug lines of the apportionment
    std::function<void(double Percentual)> OnPercentualDesconto;  // edtPercDesc shows it
    std::function<void()> OnDepoisCalcularTotais;                 // DoDepoisCalcularTotais
    std::function<void()> OnItensAlterados;                       // DoItensAlterados (after post and delete)
    // The simplified NCM registration, opened modally with the code and the
    // item's product (VerificarNCMCadastrado).
    std::function<void(const QString& NCM, const QString& Produto)> OnCadastrarNCM;
    // The grid's disabling while items are walked (DisableControls).
    std::function<void(bool Desativar)> OnDesativarGrade;
    // Before a typed product is looked up (the form's DoAntesCarregarProduto),
    // and after a product's data was put on the item, with its look-up row.
    std::function<void()> OnAntesCarregarProduto;
    std::function<void(IConsulta& Produto)> OnProdutoCarregado;

    // --- states ----------------------------------------------------------
    bool NotaCalculada() const { return FNotaCalculada; }
    void SetNotaCalculada(bool Value) { FNotaCalculada = Value; }  // NovoLancamento clears it
    bool CalculandoTotais() const { return FCalculandoTotais; }
    void SetCalculandoTotais(bool Value) { FCalculandoTotais = Value; }  // cdsDadosNewRecord raises it
    bool RateioEmAndamento() const { return FRateioEmAndamento; }
    bool NovoItem() const { return FNovoItem; }  // cdsItensNewRecord running
    // A supplier XML import of the entry layer filling the items: no
    // OnItensAlterados after a post.
    bool ImportandoXML() const { return FImportandoXML; }
    void SetImportandoXML(bool Value) {
        FImportandoXML = Value;
        // The values an imported note brings on each item stay its own.
        if (Value)
            for (bool& r : FRateadoDoCabecalho) r = false;
    }
    // The copy to every item running: the CFOP check stays quiet.
    bool CopiandoParaTodos() const { return FCopiandoParaTodos; }

    // --- entry points by field name --------------------------------------
    // cdsItens<Campo>Change: the recomputations a change of the item column
    // starts, in the order of the change chain; other columns do nothing.
    void ItemAlterado(const QString& Campo);
    // cdsItens<Campo>Validate: the field's check (quantity, price, rates,
    // money, CST, unit); raises as the check says.
    void ValidarCampoItem(TField& Campo);
    // cdsDados<Campo>Change for VALOR_FRETE, OUTRAS_DESPESAS, VALOR_SEGURO,
    // NVALORDESC, VR_CUSTO_ADIC, VR_CUSTO_ADIC_FRETE, VALOR_IPI and AUF (the
    // MVA of the item being edited).
    void CabecalhoAlterado(const QString& Campo);
    // cdsDadosNVALORDESCValidate: "Desconto inválido" above GetValorTotal.
    void ValidarCampoCabecalho(TField& Campo);

    // --- the item's life and its product (look-up, units) ----------------
    // cdsItensNewRecord.
    virtual void IniciarItem();
    // cdsItensACODPRODUTOSetText: the text stored for a typed product code.
    QString TextoCodigoProduto(const QString& Digitado) const;
    // cdsItensACODPRODUTOChange (Codigo), cdsItensAREFERENCIAChange
    // (Referencia), cdsItensACODBARRASChange (CodigoBarras), unless a guard.
    void ProdutoAlterado(TTipoCodigoItem Tipo);
    // The ICMS rate expression placed into the look-up as the column icms.
    QString ExprAliquotaICMS(const QString& TipoProduto, const QString& Legenda, const QString& CSTProduto) const;
    virtual bool CarregarDadosProduto(const QString& Codigo, const QString& ExprAliquota, TTipoCodigoItem Tipo);
    virtual void DoAntesCarregarProduto() {
        if (OnAntesCarregarProduto) OnAntesCarregarProduto();
    }
    virtual QString GetCSTProduto(IConsulta& Consulta);
    virtual double GetFatorReducaoProduto(IConsulta& Consulta);
    virtual double GetAliquotaICMSProduto(IConsulta& Consulta);
    virtual void LimparTributacaoItem();
    // cdsItensAUNIDADEChange and cdsItensAUNIDADEValidate.
    void UnidadeAlterada();
    void ValidarUnidade(const QString& Unidade);
    // cdsItensCalcFields: NQTDE_TRANS, NPRECO_TRANS, FATOR_RED and CSOSN.
    void CalcularCamposItem();
    // 1 for an empty dataset, else the highest value of the integer column plus one.
    static int ProximoValorCampo(const QString& Campo, TDataSet& Itens);
    // cdsItensCFOPChange: DESC_CFOP from the operations, cleared when unknown.
    // (cdsItensCFOPValidate is the form's AvisarCFOPIncompativelUF, quiet
    // while CopiandoParaTodos.)
    void CFOPAlterado();
    // SugerirCFOPItem (the CST's change event): the CFOP of a sale note's
    // item with none, then the MVA, ICMS bases and FCP bases.
    void SugerirCFOPItem(const QString& CST);

    // --- item taxes ------------------------------------------------------
    void CalcularSubtotal();
    void ReaplicarDesconto();
    void AtualizarValorLiquido();
    void CalcularBasesICMS();
    void CalcularICMS();
    void CalcularIPI();
    void CalcularPIS();
    void CalcularCOFINS();
    void CalcularBasesFCP();
    // The header's AUF change (for every item being edited) and the end of a CST change.
    void AtualizarMVA();
    virtual void CalcularBasePIS();
    virtual void CalcularBaseCOFINS();
    virtual void CalcularFCP();
    virtual Currency CalcularBaseFCP();
    virtual Currency CalcularBaseFCPST();
    virtual Currency CalcularBaseFCPSTRet() { return Currency(); }
    // Over the current row of any item dataset.
    static Currency SubtotalBrutoItem(TDataSet& Itens);
    static Currency DescontoItem(TDataSet& Itens);
    static Currency ValorLiquidoItem(TDataSet& Itens);

    // --- totals, apportionment, copy ------------------------------------
    // cdsItensAfterPost and cdsItensAfterDelete.
    void ItemPostado();
    void ItemExcluido();
    // After an item's post or delete, a typed VALOR_IPI, the end of an
    // apportionment, and the save sequence: the header's sums and VALOR_CONTABIL.
    virtual void CalcularTotais();
    // NTOTAL, the goods total the whole-note apportionment divides by.
    virtual Currency GetValorTotal();
    // The sum of VRLIQUIDO over the rows selected in the grid.
    virtual Currency GetTotalItensSelecionados(const std::vector<TBookmark>& Selecionados);
    virtual Currency CalcularValorMercadorias();
    Currency GetTotalBrutoItens();
    void AtualizarPercDesconto();
    // A header value typed (CabecalhoAlterado) spread over every item in
    // proportion to the goods; the last item takes the rest.
    void RatearValor(TCampoRateado Campo, Currency Valor);
    // actRatearValorNosSelecionados, after its checks (ValidarRateioNosSelecionados)
    // and the value asked.
    void RatearValorNosSelecionados(TCampoRateado Campo, Currency Valor, const std::vector<TBookmark>& Selecionados);
    // The checks of actRatearValorNosSelecionados before the value is asked;
    // the kind the focused column apportions.
    static TCampoRateado ValidarRateioNosSelecionados(const QString& ColunaFocada, int QtdeSelecionados);
    // Whether the action shows for the focused column.
    static bool PodeRatearNosSelecionados(const QString& ColunaFocada);
    // actCopiarParaTodos with the grid's focused column.
    void CopiarValorParaTodos(const QString& Campo);
    // Leaving edtPercDesc and edtAcresPerc with their percentages.
    void AplicarPercDesconto(double Percentual);
    void AplicarPercAcrescimo(double Percentual);
    // GerarParcelas' first step: "A nota ainda não foi calculada. ...".
    void ValidarNotaCalculada() const;

    // --- checks ----------------------------------------------------------
    // ValidarItens runs it on every item before the save.
    virtual void ValidarItem(TDataSet& Itens);
    virtual bool ExigeCFOPItem() { return true; }
    // ERecNotFoundError "O código NCM não foi informado corretamente ou não está cadastrado.".
    static void ValidarNCM(const QString& Codigo);
    // cdsItensCSTValidate.
    static void ValidarCST(const QString& CST, const QString& Produto);
    // The rates' validators: the "Validar Percentual" box then a silent abort.
    void ValidarPercentual(TField& Campo);
    void ValidarPercentualNaoNegativo(TField& Campo);
    // ValidarValorMonetario: "Valor inválido. Não pode ser negativo".
    static void ValidarValorMonetario(TField& Campo);
    // cdsItensCOD_NCMChange (unless a look-up writes): the registration offer.
    void VerificarNCMCadastrado(TDataSet& Itens);
    // dbgItemsDrawColumnCell: the font of the current item's cells.
    static TCorItemNota CorItem(TDataSet& Itens);
    // dbgItemsKeyPress: the key kept (maybe upper-cased), or a null QChar
    // when it is dropped with a beep.
    QChar FiltrarTeclaItem(const QString& Campo, QChar Tecla) const;
    // edtPercDescKeyPress (the header's money and rate edits): the minus sign
    // is dropped with a beep (a null QChar), any other key kept.
    static QChar FiltrarTeclaTotal(QChar Tecla) { return Tecla == u'-' ? QChar() : Tecla; }
    // ConfigurarColunasItens: which identification columns an entry form shows.
    TColunasIdentificacao ColunasIdentificacao() const;
    // The CSOSN column shows only for a Simples Nacional company.
    bool MostraCSOSN() const { return FContexto.CRT == QLatin1String("1"); }

protected:
    // The ICMS, ST and FCP values' rounding (metodo_calc_vr_icms): 1 cuts
    // as the entry forms cut, anything else rounds to the cent, ties to even.
    Currency R(Currency Valor) const;
    Currency R(double Valor) const;

private:
    RegrasFiscais::TValoresLinha ValoresLinha() const;
    // The participant's state is not the company's.
    bool Interestadual() const;
    Currency CalcularBaseST();
    void EscreverBasesICMS();
    void RatearSobre(TCampoRateado Campo, Currency Valor, const std::vector<TBookmark>* Selecionados);
    // The header's values typed to be spread, spread again over the items as
    // they stand (an item added, edited or deleted after the spread).
    void RatearCabecalhoDeNovo();
    void TaxaAlterada(TCampoRateado Campo);
    void ValorRateadoAlterado(TCampoRateado Campo);
    void DescontoPercAlterado();
    void DescontoValorAlterado();
    void CSTPISAlterado(bool COFINS);

    TDataSet& FDados;
    TDataSet& FItens;
    TContextoNotaEntrada FContexto;

    bool FNotaCalculada = false;
    bool FCalculandoTotais = false;
    bool FRateioEmAndamento = false;
    bool FNovoItem = false;
    bool FImportandoXML = false;
    bool FCopiandoParaTodos = false;
    bool FCarregandoProduto = false;
    bool FGuardaCodigo[3] = {};
    bool FGuardaDesconto = false;
    bool FGuardaRateio[6] = {};
    // By kind: the items hold the spread of the value typed in the header
    // (lowered when an item's share is typed by hand).
    bool FRateadoDoCabecalho[6] = {};
    bool FEmBasesICMS = false, FEmBasesFCP = false;
};
