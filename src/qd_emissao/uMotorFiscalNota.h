// Unit uMotorFiscalNota: the computations of a note being typed, without its
// screen. It works on the in-memory note of uDadosNota (the header dataset and
// its item dataset, current row) by field name: the line values from product,
// unit, quantity and price; the line's discount and its shares of freight,
// insurance, expenses and additional costs; ICMS, ICMS-ST, effective ICMS,
// IPI, PIS, COFINS, import tax and the approximate tax burden; DIFAL, FCP,
// FCP-ST, retained ST, returned IPI, IBS and CBS; the tax rates of a line
// reloaded from its product; the note's totals, accounting value and the
// spreading of a note value over its lines.
//
// Ligar attaches the reactions to the fields, so that writing a column runs
// the chain of recomputations the emission form runs (a rate change
// recomputes the tax, the tax the bases that depend on it, and so on); the
// states below (automatic calculation, a new line's defaults, a line being
// filled, a document being loaded, an apportionment) quiet the reactions the
// same way. The emission form owns one engine, sets its states and gives it
// the participant; a concrete form that computes differently (the import form)
// derives from the engine and replaces the virtual operations.
//
// Money is Currency and loses decimals only through Dinheiro: T is the
// truncation to cents, N the rounding to cents with ties to even, R one or the
// other by the setting metodo_calc_vr_icms, A the ABNT rounding of subtotals.
// Rates, factors and quantities are doubles.
#pragma once

#include <Currency.h>
#include <uPergunta.h>
#include <uRegrasFiscais.h>

#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class IConsulta;
class TDataSet;
class TField;

// What the computations read of the company and of its settings; filled once
// from the company in use (DaEmpresaAtual) or by a test.
struct TParametrosFiscais : RegrasFiscais::TEmpresaFiscal {
    bool EquiparadaIndustria = false;   // treated as an industry (IPI)
    bool SubstitutoTributario = false;  // setting SubstituidoTributario
    QString MetodoArred;                // metodo_arred: "T" truncates subtotals, "A" ABNT discounts
    int CodCliente = 0;                 // customer personalisation (33: situation 90 has an ICMS base)
    double AliqBaseIBSUF = 0;           // aliq_base_ibs_uf
    double AliqBaseCBS = 0;             // aliq_base_cbs
    bool UsarCSTCadProduto = false;     // USARCSTCADPRODUTO

    // From Config and EmpresaAtual (the UI thread's settings and company).
    static TParametrosFiscais DaEmpresaAtual();
};

// The participant as the header rules (the concrete forms) left it.
struct TParticipanteFiscal {
    int TipoICMS = 1;                       // 1 in the company's state or none; 2, 3 elsewhere
    QString UF;                             // UFParticipante
    double AliquotaICMS = 0;                // AliquotaICMSParticipante
    bool DestacaImpostoForaPreco = false;   // its state always shows the tax outside the price
};

// The kinds Ratear spreads. Additional cost and additional freight cost are
// spread like freight over their own line columns.
enum class TTipoRateio { Frete = 0, Despesas = 1, Seguro = 2, Desconto = 3, CustoAdicional = 4, CustoAdicionalFrete = 5 };

// The code kinds of a product typed on a line.
enum class TTipoCodigoProduto { Codigo = 0, Referencia = 1, CodigoBarras = 2 };

// The note totals SomarItens adds up (goods are the lines whose tipoproduto is
// not "3"; services the others).
struct TSomaItens {
    Currency BaseICMS, ValorICMS, BaseICMSST, ValorICMSST;
    Currency BaseFCP, ValorFCP, BaseFCPST, ValorFCPST, BaseFCPSTRet, ValorFCPSTRet;
    Currency BaseOutras, BaseIsentas, BaseNaoTrib, BaseIPI;
    Currency BaseISS, ValorISS;  // services
    Currency TotalMercadorias;   // goods' ncalcsubtotal
    Currency Desconto;           // every line's vr_desc
    Currency Frete, Despesas, Seguro, ValorIPI, IPIDevolucao, ValorII;
    Currency ImpFed, ImpEst, ImpMun;  // every line
    Currency BaseICMSUFDest, ValorICMSUFDest, BaseFCPUFDest, ValorFCPUFDest;
    Currency ValorPIS, ValorCOFINS;
    Currency BaseIBSCBS, ValorIBSUF, ValorIBSMun, ValorCBS;
};

class TMotorFiscalNota {
public:
    // Dados: the header (one row, in insert or edit); Itens: its nested items.
    // Neither is owned.
    TMotorFiscalNota(TDataSet& Dados, TDataSet& Itens, TParametrosFiscais Parametros);
    virtual ~TMotorFiscalNota();
    TMotorFiscalNota(const TMotorFiscalNota&) = delete;
    TMotorFiscalNota& operator=(const TMotorFiscalNota&) = delete;

    // Attaches the change and validation reactions to the item and header
    // fields (after the datasets exist; a handler already there runs first),
    // and the item dataset's OnNewRecord and OnCalcFields.
    void Ligar();

    TDataSet& Dados() const { return FDados; }
    TDataSet& Itens() const { return FItens; }
    const TParametrosFiscais& Parametros() const { return FParametros; }
    void SetParametros(const TParametrosFiscais& Value) { FParametros = Value; }
    const TParticipanteFiscal& Participante() const { return FParticipante; }
    // TipoICMS outside 1..3: uQD_Classes::EValidationError "TipoICMS inválido: %d".
    void SetParticipante(const TParticipanteFiscal& Value);

    // --- states -----------------------------------------------------------
    bool CalcAuto() const { return FCalcAuto; }  // the "Calc Auto" box
    void SetCalcAuto(bool Value) { FCalcAuto = Value; }
    bool NovoItem() const { return FNovoItem; }  // a new line's defaults being set
    bool PreenchendoItem() const { return FPreenchendoItem; }  // CarregarProduto running
    // An order, a return or a document being copied into the note: no
    // per-line recomputation of totals, and the tax-burden rates of a loaded
    // NCM are kept.
    bool CarregandoDocumento() const { return FCarregandoDocumento; }
    void SetCarregandoDocumento(bool Value) {
        FCarregandoDocumento = Value;
        // A document's lines bring their own shares.
        if (Value)
            for (bool& r : FRateadoDoCabecalho) r = false;
    }
    bool Rateando() const { return FRateando; }
    bool EventosCabecalhoDesativados() const { return FEventosCabecalhoDesativados; }
    // Raised when a PIS or COFINS base had the ICMS taken out; the save
    // writes the note type's text then. Lowered by a new note.
    bool ICMSExcluidoBasePISCOFINS() const { return FICMSExcluidoBasePISCOFINS; }
    void SetICMSExcluidoBasePISCOFINS(bool Value) { FICMSExcluidoBasePISCOFINS = Value; }
    // The defaults of the current note type (cst_ibs_cbs, class_trib_ibs_cbs).
    void SetPadraoIBSCBS(const QString& CST, const QString& ClassTrib);
    const QString& PadraoCSTIBSCBS() const { return FPadraoCSTIBSCBS; }
    const QString& PadraoClassTribIBSCBS() const { return FPadraoClassTribIBSCBS; }
    // The guard of a code kind: raised while the fill of that kind writes the
    // other two code columns, so their own checks and look-ups stay quiet.
    bool GuardaCodigo(TTipoCodigoProduto Tipo) const { return FGuardaCodigo[int(Tipo)]; }
    void SetGuardaCodigo(TTipoCodigoProduto Tipo, bool Value) { FGuardaCodigo[int(Tipo)] = Value; }

    // --- hooks the form fills ---------------------------------------------
    TPergunta OnPergunta;                                    // messages of CarregarProduto
    std::function<void(const QString& Texto)> OnLog;         // debug lines
    std::function<void(double Percentual)> OnPercentualDesconto;  // edtPercDesc
    std::function<void()> OnDepoisTotais;                    // AtualizarObservacaoIPI and the like
    std::function<void()> OnImpostoImportacaoAlterado;       // ImpostoImportacaoAlterado

    // --- line values from product, unit, quantity and price ---------------
    // The defaults of a new line (cdsItensNewRecord), under the new-item state.
    void IniciarItem();
    // Fills the current line from the product of Codigo (its kind), in edit.
    // False when no product has it (the line is cleared). A note without a
    // destination state: the message and a silent abort (EAbort).
    virtual bool CarregarProduto(const QString& Codigo, TTipoCodigoProduto Tipo);
    // The product column that prices a note of document type ATipo.
    static QString ObterColunaPreco(const QString& ATipo);
    // A sale line (document type "01") at a unit price of 0,00 is taken only
    // on the user's yes (OnPergunta, asked once for that line and product,
    // or already given when the product was typed); without it,
    // uAppCore::EValidationError naming the product. The screen calls it as
    // a typed line is posted; a loaded document brings its own prices.
    void ConferirPrecoDaLinha();
    // The product's registry columns asituacaotrib, nfatorreducao and icms.
    virtual QString ObterSituacaoTributaria(const QVariant& SituacaoProduto);
    virtual double ObterFatorReducao(const QVariant& FatorProduto);
    virtual double ObterAliquotaICMS(const QVariant& AliquotaProduto);
    // The situation and ICMS rate a line takes from its product's tax rule
    // (asituacaotrib, alegendaaliquota, perc_aliquota, ...): by default the
    // registry's situation and the rate the note type and participant give.
    virtual QString ObterCSTItem(IConsulta& Regra);
    virtual double ObterAliquotaICMSItem(IConsulta& Regra, double AliquotaCalculada);
    void LimparTributacaoItem();  // cst cleared, npercicms and perc_icms_st 0
    void UnidadeAlterada();       // nunid_trans from the product's unit
    void NCMAlterado();           // PIS/COFINS and tax-burden rates of the new NCM
    void CalcularCamposItem();    // fator_red, CSOSN, AliqTrib, npreco_trans, nqtde_trans

    // --- line values, totals and apportionment ----------------------------
    Currency CalcularSubtotal();
    Currency CalcularDescontoItem();
    Currency CalcularValorLiquido();
    void AtualizarSubtotal();
    void AtualizarValorLiquido();
    virtual void AtualizarTotais();
    // ComST60Tributado: the sums as if the CST 60 lines were taxed normally.
    TSomaItens SomarItens(bool ComST60Tributado);
    virtual Currency CalcularValorContabil();
    virtual Currency ObterValorTotal();
    void Ratear(TTipoRateio Tipo, Currency Valor);
    // The header's values typed to be spread, spread again over the lines as
    // they stand (a line added, edited or deleted after the spread).
    void RatearCabecalhoDeNovo();
    // The kind as an integer, as the old callers pass it: anything outside
    // 0..5 raises "Tipo de rateamento nao suportado".
    void Ratear(int Tipo, Currency Valor);
    void AtualizarPercentualDesconto();
    void DesativarEventosCabecalho(bool Desativar);
    // The note's discount or surcharge typed as a fraction (10 % = 0.1).
    void AplicarPercentualDesconto(double Fracao);
    void AplicarPercentualAcrescimo(double Fracao);

    // --- item taxes -------------------------------------------------------
    void AtualizarBasesICMS();
    virtual Currency CalcularBaseICMS();
    virtual Currency CalcularBaseICMSST();
    virtual void CalcularICMS();
    void AtualizarBasePIS();
    void AtualizarBaseCOFINS();
    void CalcularPIS();
    void CalcularCOFINS();
    void AtualizarBaseIPI();
    // What the IPI is levied on: the line's value, freight, insurance and
    // expenses, and the import tax (RIPI art. 190).
    virtual Currency CalcularBaseIPI();
    void CalcularIPI();
    void AtualizarBaseII();
    void AtualizarMVA();
    void CarregarAliquotasIBPT();
    void CalcularTributosAproximados();
    // "Valor fora da faixa esperada: 0..100%" outside 0..100.
    static void ValidarPercentual(double Valor);
    // The default CFOP of a sale line by participant and situation.
    QString CFOPPadrao(const QString& Situacao);
    void CSTAlterado();
    void CFOPAlterado();

    // --- interstate ICMS, FCP, retained ST, IBS and CBS --------------------
    virtual bool EhOperacaoInterestadualDIFAL();
    virtual Currency CalcularBaseFCP();
    virtual Currency CalcularBaseFCPST();
    virtual Currency CalcularBaseICMSSTRetido();  // also sets perc_st
    void AtualizarBaseFCP();
    void AtualizarBaseICMSInter();
    virtual void CalcularFCP();
    virtual void CalcularDIFAL();
    virtual void CalcularICMSSTRetido();
    void CalcularIPIDevolucao();
    void CalcularIBSCBS();
    // Refuses a CST 000 line of a CRT 3 company whose IBS or CBS rate setting is empty.
    void ExigirAliquotasIBSCBS() const;

    // --- the tax rates of a line from its product -------------------------
    // False when the product does not exist (the line unchanged). A note
    // without a destination state, or one outside the 27 states and "EX", is
    // refused with EValidationError.
    virtual bool CarregarTributacaoProduto(const QString& CodProduto);

    // The FCP column of tabela_ncm for a destination state: "perc_fcp_" and
    // the state in lower case for the 27 states, nothing for "EX" (rate 0);
    // any other text raises EValidationError, so no outside text reaches SQL.
    static std::optional<QString> ColunaFCP(const QString& UF);

protected:
    // Whether a line may be filled before the header has a destination
    // state: it then gets no situation and ICMS and ST rates 0.
    virtual bool AceitaItemSemUF() const { return false; }
    // Whether the line's PIS and COFINS are part of its ICMS base (an import's).
    virtual bool BaseICMSComContribuicoes() const { return false; }

    // The rates a line takes by its situation from the product's row.
    struct TAliquotasLinha {
        double PercFCP = 0;       // the destination's FCP rate of the NCM
        double PercFCPSTRet = 0;  // the company state's retained FCP rate
        double FatorReducao = 1;  // of the CST 60 effective base
    };
    void PreencherDoProduto(IConsulta& Produto);
    void AliquotasConsumidorFinal();
    double AliquotaInterestadual(const QString& ATipo);
    void AliquotasPorSituacao(const TAliquotasLinha& Linha, bool Interestadual);

    // The line's value, freight, insurance, expenses and IPI.
    RegrasFiscais::TValoresLinha ValoresLinha() const;
    // What the line's own ICMS base is taken from before its reduction: the
    // value, freight, insurance and expenses, the IPI where it goes in.
    Currency SomaBaseICMS() const;
    // Whether the line's IPI goes into its ICMS base (a final consumer, or a note type that says so).
    bool IPINaBaseICMS() const;
    // The destination state is not the company's.
    bool Interestadual() const;
    // The margin the ST base takes: the typed one, adjusted interstate.
    double MVALinha() const;

    // Rounding of the line's values.
    static Currency T(Currency Valor);
    static Currency N(Currency Valor);
    Currency R(Currency Valor) const;
    Currency A(Currency Valor) const;

private:
    // Ligar's steps, in the order the reactions are chained.
    void LigarRegistros();
    void LigarQuantidadeEPreco();
    void LigarDescontoEPartes();
    void LigarICMS();
    void LigarIPIEContribuicoes();
    void LigarInterestadualEImportacao();
    void LigarPartesDigitadas();
    void LigarValoresNota();
    bool AutoNovo() const;
    void AtualizarBasesDoValorICMS();

    void EscreverBasesICMS();
    void CalcularICMSEContribuicoes();
    RegrasFiscais::TDIFAL DIFALLinha();
    // The destination's DIFAL base: the operation value, grossed up in a
    // base dupla state.
    Currency BaseDestinoDIFAL();

    TDataSet& FDados;
    TDataSet& FItens;
    TParametrosFiscais FParametros;
    TParticipanteFiscal FParticipante;
    QString FPadraoCSTIBSCBS, FPadraoClassTribIBSCBS;

    bool FCalcAuto = true;
    bool FNovoItem = false;
    bool FPreenchendoItem = false;
    bool FCarregandoDocumento = false;
    bool FRateando = false;
    // By kind (TTipoRateio): the lines hold the spread of the value typed in
    // the header, to follow them (lowered when a line's share is typed).
    bool FRateadoDoCabecalho[6] = {};
    Currency FValorDoCabecalho[6];  // the value typed, which the totals rewrite as the lines' sum
    bool FRatearDeNovo = false;
    bool FReaplicandoDesconto = false;  // a new subtotal takes the line's discount rate again
    bool FEventosCabecalhoDesativados = false;
    bool FICMSExcluidoBasePISCOFINS = false;
    bool FEmBasesICMS = false, FEmBaseFCP = false, FEmBaseICMSInter = false, FEmICMS = false;
    bool FGuardaCodigo[3] = {};
    // The sale lines ("item_id|acodproduto") the user took at 0,00.
    QSet<QString> FPrecoZeroAceito;
    bool FGuardaDesconto = false, FGuardaFrete = false, FGuardaSeguro = false, FGuardaDespesas = false,
         FGuardaCustoAdic = false, FGuardaCustoAdicFrete = false;
};
