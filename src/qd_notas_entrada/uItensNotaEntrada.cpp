#include "uItensNotaEntrada.h"

#include <dmCFOPs.h>
#include <DB.h>
#include <DBClient.h>
#include <Dinheiro.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <System.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmProdutosUnidades.h>
#include <dmRegioes.h>
#include <uAppCoreCFOP.h>
#include <uAppCoreExcecoes.h>
#include <uCamposLinhaNota.h>
#include <uMotorFiscalNotaCampos.h>
#include <uQD_Classes.h>
#include <uRegrasFiscais.h>
#include <uTypes.h>

#include <cmath>
#include <exception>
#include <utility>

// The row helpers (Campo, Vr, Nr, Tx, DefVr, Zerar, TLevantar...) are the tax
// engine's of the emission, which reads its rows the same way.
using namespace uMotorFiscalNota_impl;
using namespace RegrasFiscais;

namespace uItensNotaEntrada_impl {

// The entry screens read codes against their rules as substrings of a list text.
constexpr TLeituraCodigo Trecho = TLeituraCodigo::TrechoDaLista;

// A list test as the stored rules make it: Codigo is a substring of Lista, and
// an empty code occurs in no list.
bool NaLista(const QString& Codigo, const char* Lista) {
    return !Codigo.isEmpty() && QString::fromLatin1(Lista).contains(Codigo);
}

// The cut to the cent of the entry forms, trunc(Valor / 0.01 + 0.0001) × 0.01:
// the ten-thousandth of a cent absorbs the binary error of a rate that came
// from a division (a third of 30,00 as 33,333…% of 3,00 is 1,00, not 0,99).
Currency Truncar(double Valor) { return Currency::FromUnits(qint64(std::trunc(Valor / 0.01 + 0.0001)) * 100); }
Currency T(Currency Valor) { return Truncar(Valor.ToDouble()); }
// Money × a rate or factor, cut.
Currency T(Currency Valor, double Taxa) { return Truncar(Valor.ToDouble() * Taxa); }

// A rate derived from a value, kept with four decimals as its column does.
double Taxa4(Currency Parte, Currency Todo) {
    return Zero(Todo) ? 0 : std::round(Percentual(Parte, Todo) * 10000) / 10000;
}

// The item rate/value pair of an apportioned kind, and the text of its log line.
struct TParRateio {
    const char* Taxa;
    const char* Valor;
    const char* Log;
};
const TParRateio& ParRateio(TCampoRateado Campo) {
    static const TParRateio pares[] = {
        {"NPERCFRETE", "VR_FRETE", "Item %d: Vr_Frete = %f; Perc_Frete = %f"},
        {"NPERCDESPESAS", "VR_DESPESAS", "Item %d: Vr_Despesas = %f; Perc_Despesas = %f"},
        {"NPERCSEGURO", "VR_SEGURO", "Item %d: Vr_Seguro = %f; Perc_Seguro = %f"},
        {"NPERCDESC", "NVALORDESC", "Item %d: Vr_Desconto = %f; Perc_Desconto = %f"},
        {"NPERCCUSTOADIC", "VR_CUSTO_ADIC", "Item %d: Vr_Custo_Adic = %f; Perc_Custo_Adic = %f"},
        {"NPERCCUSTOADICFRETE", "VR_CUSTO_ADIC_FRETE",
         "Item %d: Vr_Custo_Adic_Frete = %f; Perc_Custo_Adic_Frete = %f"}};
    const int i = int(Campo);
    if (i < 0 || i > 5) throw uQD_Classes::EValidationError(QStringLiteral("Tipo de rateio nao suportado"));
    return pares[i];
}

// The header column whose change apportions each kind.
const char* ColunaCabecalho(TCampoRateado Campo) {
    static const char* colunas[] = {"VALOR_FRETE", "OUTRAS_DESPESAS", "VALOR_SEGURO",
                                    "NVALORDESC",  "VR_CUSTO_ADIC",   "VR_CUSTO_ADIC_FRETE"};
    return colunas[int(Campo)];
}

// The money columns ValidarValorMonetario guards.
const char* const ColunasMonetarias[] = {"NSUBTOTAL",
                                         "NVALORICMS",
                                         "NVALORLIQUIDO",
                                         "NVR_COMISSAO_VEND",
                                         "NPRECOCOMPRA",
                                         "NPRECOCUSTO",
                                         "NVALORIPI",
                                         "NCALCSUBTOTAL",
                                         "VRLIQUIDO",
                                         "VR_BASE_ICMS",
                                         "VR_ICMS",
                                         "VR_FRETE",
                                         "VR_SEGURO",
                                         "VR_DESPESAS",
                                         "VR_BASE_ICMS_ST",
                                         "VR_ICMS_ST",
                                         "VR_LIQ",
                                         "VR_BASE_IPI",
                                         "VR_IPI",
                                         "VR_BASE_OUTRAS_ICMS",
                                         "VR_BASE_ISENTAS_ICMS",
                                         "VR_BASE_NAO_TRIB_ICMS",
                                         "VR_BASE_ISS",
                                         "VR_BASE_PIS",
                                         "VR_PIS",
                                         "VR_BASE_COFINS",
                                         "VR_COFINS"};
const char* const ColunasPercentuais[] = {"NPERCDESC", "NPERCICMS", "NPERCIPI",        "PERC_PIS",    "PERC_COFINS",
                                          "PERC_FCP",  "PERC_ST",   "PERC_FCP_ST_RET", "PERC_FCP_ST", "PERC_ICMS_ST"};
const char* const ColunasPercentuaisRateio[] = {"NPERCFRETE", "NPERCSEGURO", "NPERCDESPESAS"};

bool EhUma(const QString& Nome, const char* const* Inicio, const char* const* Fim) {
    for (auto c = Inicio; c != Fim; ++c)
        if (Nome.compare(QLatin1String(*c), Qt::CaseInsensitive) == 0) return true;
    return false;
}
template <size_t N>
bool EhUma(const QString& Nome, const char* const (&Lista)[N]) {
    return EhUma(Nome, Lista, Lista + N);
}

const char* ColunaDoCodigo(TTipoCodigoItem Tipo) {
    switch (Tipo) {
        case TTipoCodigoItem::Codigo:
            return "acodproduto";
        case TTipoCodigoItem::Referencia:
            return "areferencia";
        case TTipoCodigoItem::CodigoBarras:
            return "acodbarras";
    }
    throw EArgumentoInvalido(QStringLiteral("Tipo de código do produto não implementado."));
}

// The number placed into the look-up as the icms column, "." as separator.
QString Numero(double Valor) { return QString::number(Valor, 'g', 15); }

double ValorDe(TField& F) { return F.IsNull() ? 0 : F.AsFloat(); }

bool EmEdicao(TDataSet& D) { return D.State() == dsEdit || D.State() == dsInsert; }

// Back to the item the user was on; an item deleted meanwhile has no mark.
void VoltarMarca(TDataSet& Itens, const TBookmark& Marca) {
    if (Itens.BookmarkValid(Marca)) Itens.GotoBookmark(Marca);
}

// The grid stays still while the items are walked, and gets its row back.
class TPercorrerItens {
public:
    TPercorrerItens(TDataSet& Itens, const std::function<void(bool)>& Desativar)
        : FItens(Itens), FDesativar(Desativar) {
        FItens.CheckBrowseMode();
        FMarca = FItens.GetBookmark();
        FItens.DisableControls();
        if (FDesativar) FDesativar(true);
    }
    ~TPercorrerItens() {
        if (FItens.State() == dsEdit || FItens.State() == dsInsert) FItens.Cancel();
        VoltarMarca(FItens, FMarca);
        FItens.EnableControls();
        if (FDesativar) FDesativar(false);
    }
    TPercorrerItens(const TPercorrerItens&) = delete;
    TPercorrerItens& operator=(const TPercorrerItens&) = delete;

private:
    TDataSet& FItens;
    const std::function<void(bool)>& FDesativar;
    TBookmark FMarca;
};

bool NCMCadastrado(const QString& Codigo) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select count(*) from tabela_ncm where codigo = :codigo"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo.trimmed());
    q->Open();
    return q->Fields()[0].AsInteger() > 0;
}

}  // namespace uItensNotaEntrada_impl

using namespace uItensNotaEntrada_impl;

// ---------------------------------------------------------------------------------------------------------------
TContextoNotaEntrada TContextoNotaEntrada::DaEmpresaAtual() {
    TContextoNotaEntrada c;
    c.LerEmpresaAtual();
    if (Config) {
        c.ReferenciaOuCodigo = Config->GetReferenciaOuCodigo();
        c.QtdeDigCodProduto = Config->GetQtdeDigCodProduto();
    }
    c.UsarCodBarras = GetLocalConfig().GetUsarCodBarras();
    if (!c.UFEmpresa.isEmpty()) c.ICMSVendaUFEmpresa = TRegioes::ObterICMSVenda(c.UFEmpresa);
    c.UFParticipante = c.UFEmpresa;
    c.AliquotaInterestadual = c.ICMSVendaUFEmpresa;
    return c;
}

// ---------------------------------------------------------------------------------------------------------------
TItensNotaEntrada::TItensNotaEntrada(TDataSet& Dados, TDataSet& Itens, TContextoNotaEntrada Contexto)
    : FDados(Dados), FItens(Itens), FContexto(std::move(Contexto)) {}

TItensNotaEntrada::~TItensNotaEntrada() = default;

void TItensNotaEntrada::SetTipoICMS(int Value) {
    if (Value < 1 || Value > 3) throw uQD_Classes::EValidationError(QStringLiteral("TipoICMS inválido: %1").arg(Value));
    FContexto.TipoICMS = Value;
}

Currency TItensNotaEntrada::R(Currency Valor) const { return R(Valor.ToDouble()); }

Currency TItensNotaEntrada::R(double Valor) const {
    return FContexto.MetodoCalcVrICMS == 1 ? Truncar(Valor) : ArredondarDinheiroABNT(Currency(Valor), 2);
}

// ---------------------------------------------------------------------------------------------------------------
// The reactions.
void TItensNotaEntrada::Ligar() {
    TDataSet& I = FItens;
    Encadear(I.OnNewRecord, [this] { IniciarItem(); });
    Encadear(I.OnCalcFields, [this] { CalcularCamposItem(); });
    Encadear(I.AfterPost, [this] { ItemPostado(); });
    Encadear(I.AfterDelete, [this] { ItemExcluido(); });
    for (int i = 0; i < I.Fields().Count(); ++i) {
        TField& f = I.Fields()[i];
        if (f.FieldKind() != fkData) continue;
        f.OnChange = [this, antes = f.OnChange](TField& Sender) {
            if (antes) antes(Sender);
            ItemAlterado(Sender.FieldName());
        };
        f.OnValidate = [this, antes = f.OnValidate](TField& Sender) {
            if (antes) antes(Sender);
            ValidarCampoItem(Sender);
        };
    }
    for (const char* nome : {"VALOR_FRETE", "OUTRAS_DESPESAS", "VALOR_SEGURO", "NVALORDESC", "VR_CUSTO_ADIC",
                             "VR_CUSTO_ADIC_FRETE", "VALOR_IPI", "AUF"}) {
        TField& f = Campo(FDados, nome);
        f.OnChange = [this, antes = f.OnChange](TField& Sender) {
            if (antes) antes(Sender);
            CabecalhoAlterado(Sender.FieldName());
        };
    }
    TField& desconto = Campo(FDados, "NVALORDESC");
    desconto.OnValidate = [this, antes = desconto.OnValidate](TField& Sender) {
        if (antes) antes(Sender);
        ValidarCampoCabecalho(Sender);
    };
}

void TItensNotaEntrada::ItemAlterado(const QString& Nome) {
    const QString c = Nome.toUpper();
    const auto e = [&c](const char* n) { return c == QLatin1String(n); };
    // A new item's defaults start no computation; its CFOP (the header's) is described.
    if (FNovoItem && !e("CFOP")) return;
    if (e("NQTDE") || e("NPRECO")) {
        CalcularSubtotal();
    } else if (e("NPERCDESC")) {
        if (!FRateioEmAndamento) FRateadoDoCabecalho[int(TCampoRateado::crDesconto)] = false;
        DescontoPercAlterado();
    } else if (e("NVALORDESC")) {
        DescontoValorAlterado();
    } else if (e("VRLIQUIDO")) {
        // The IPI first: the ST base takes it.
        CalcularIPI();
        CalcularBasesICMS();
        CalcularBasesFCP();
        CalcularBasePIS();
        CalcularBaseCOFINS();
    } else if (e("NPERCFRETE")) {
        TaxaAlterada(TCampoRateado::crFrete);
    } else if (e("NPERCSEGURO")) {
        TaxaAlterada(TCampoRateado::crSeguro);
    } else if (e("NPERCDESPESAS")) {
        TaxaAlterada(TCampoRateado::crDespesas);
    } else if (e("NPERCCUSTOADIC")) {
        TaxaAlterada(TCampoRateado::crCustoAdicional);
    } else if (e("NPERCCUSTOADICFRETE")) {
        TaxaAlterada(TCampoRateado::crCustoAdicionalFrete);
    } else if (e("VR_FRETE")) {
        ValorRateadoAlterado(TCampoRateado::crFrete);
    } else if (e("VR_SEGURO")) {
        ValorRateadoAlterado(TCampoRateado::crSeguro);
    } else if (e("VR_DESPESAS")) {
        ValorRateadoAlterado(TCampoRateado::crDespesas);
    } else if (e("VR_CUSTO_ADIC")) {
        ValorRateadoAlterado(TCampoRateado::crCustoAdicional);
    } else if (e("VR_CUSTO_ADIC_FRETE")) {
        ValorRateadoAlterado(TCampoRateado::crCustoAdicionalFrete);
    } else if (e("NPERCIPI")) {
        CalcularIPI();
        CalcularBasesICMS();
        CalcularBasesFCP();
    } else if (e("MVA") || e("NFATOR_RED") || e("TIPOPRODUTO")) {
        CalcularBasesICMS();
        CalcularBasesFCP();
    } else if (e("NPERCICMS") && Interestadual() && SituacaoComST(Situacao(Tx(FItens, "CST")), Trecho)) {
        // Interstate the rate adjusts the margin: the ST bases follow it.
        CalcularBasesICMS();
        CalcularBasesFCP();
    } else if (e("NPERCICMS") || e("VR_BASE_ICMS") || e("VR_BASE_ICMS_ST")) {
        // A base written while the bases are rewritten waits for the other:
        // the ST over the own ICMS is taken once against both.
        if (!FEmBasesICMS) CalcularICMS();
    } else if (e("PERC_FCP") || e("PERC_FCP_ST")) {
        CalcularFCP();
    } else if (e("VR_BASE_FCP") || e("VR_BASE_FCP_ST")) {
        // A base typed by hand: the bases written together are taken once.
        if (!FEmBasesFCP && FContexto.CalcAuto) CalcularFCP();
    } else if (e("CST_PIS")) {
        CSTPISAlterado(false);
    } else if (e("CST_COFINS")) {
        CSTPISAlterado(true);
    } else if (e("PERC_PIS")) {
        CalcularBasePIS();
    } else if (e("PERC_COFINS")) {
        CalcularBaseCOFINS();
    } else if (e("VR_BASE_PIS")) {
        CalcularPIS();
    } else if (e("VR_BASE_COFINS")) {
        CalcularCOFINS();
    } else if (e("CST")) {
        SugerirCFOPItem(Tx(FItens, "CST"));
    } else if (e("AUNIDADE")) {
        UnidadeAlterada();
    } else if (e("ACODPRODUTO") || e("AREFERENCIA") || e("ACODBARRAS")) {
        const TTipoCodigoItem tipo = e("ACODPRODUTO")   ? TTipoCodigoItem::Codigo
                                     : e("AREFERENCIA") ? TTipoCodigoItem::Referencia
                                                        : TTipoCodigoItem::CodigoBarras;
        // The look-up writing the other two identifications starts no second look-up.
        for (int t = 0; t < 3; ++t)
            if (t != int(tipo) && FGuardaCodigo[t]) return;
        ProdutoAlterado(tipo);
    } else if (e("CFOP")) {
        CFOPAlterado();
    } else if (e("COD_NCM")) {
        if (!FCarregandoProduto && !Tx(FItens, "COD_NCM").trimmed().isEmpty()) VerificarNCMCadastrado(FItens);
    }
}

void TItensNotaEntrada::ValidarCampoItem(TField& F) {
    const QString c = F.FieldName().toUpper();
    if (c == QLatin1String("NQTDE")) {
        if (ValorDe(F) < -0.0001)
            throw uQD_Classes::EValidationError(QStringLiteral("Quantidade inválida. Deve ser maior ou igual a zero"));
    } else if (c == QLatin1String("NPRECO")) {
        if (ValorDe(F) < -0.0001)
            throw uQD_Classes::EValidationError(
                QStringLiteral("Valor unitário inválida. Deve ser maior ou igual a zero"));
    } else if (EhUma(c, ColunasPercentuais)) {
        ValidarPercentual(F);
    } else if (EhUma(c, ColunasPercentuaisRateio)) {
        ValidarPercentualNaoNegativo(F);
    } else if (EhUma(c, ColunasMonetarias)) {
        ValidarValorMonetario(F);
    } else if (c == QLatin1String("CST")) {
        ValidarCST(F.AsString(), Tx(FItens, "ACODPRODUTO"));
    } else if (c == QLatin1String("AUNIDADE")) {
        ValidarUnidade(F.AsString());
    }
}

void TItensNotaEntrada::CabecalhoAlterado(const QString& Nome) {
    const QString c = Nome.toUpper();
    if (c == QLatin1String("AUF")) {
        AtualizarMVA();
        return;
    }
    if (c == QLatin1String("VALOR_IPI")) {
        if (!FCalculandoTotais) CalcularTotais();
        return;
    }
    for (TCampoRateado r :
         {TCampoRateado::crFrete, TCampoRateado::crDespesas, TCampoRateado::crSeguro, TCampoRateado::crDesconto,
          TCampoRateado::crCustoAdicional, TCampoRateado::crCustoAdicionalFrete}) {
        if (c != QLatin1String(ColunaCabecalho(r))) continue;
        const Currency valor = Vr(FDados, ColunaCabecalho(r));
        if (!FCalculandoTotais) {
            if (!FImportandoXML) FRateadoDoCabecalho[int(r)] = true;
            RatearValor(r, valor);
        }
        if (r == TCampoRateado::crDesconto) AtualizarPercDesconto();
        if (r == TCampoRateado::crFrete && !Zero(valor)) {
            const QString modo = Tx(FDados, "FRETE").trimmed();
            if (modo.isEmpty() || modo == QLatin1String("9")) DefTx(FDados, "FRETE", QStringLiteral("1"));
        }
        return;
    }
}

void TItensNotaEntrada::ValidarCampoCabecalho(TField& F) {
    // The totals write the items' sum, which a discounted service may lift
    // above the goods: only a typed discount is checked, against what it is
    // spread over, the gross value of the goods (NTOTAL) and of the services
    // (BASE_ISS, their gross value as the totals write it).
    if (F.FieldName().compare(QLatin1String("NVALORDESC"), Qt::CaseInsensitive) != 0 || FCalculandoTotais) return;
    const Currency desconto = F.IsNull() ? Currency() : F.AsCurrency();
    if (desconto > GetValorTotal() + Vr(FDados, "BASE_ISS") + Tolerancia)
        throw uQD_Classes::EValidationError(QStringLiteral("Desconto inválido"));
}

// ---------------------------------------------------------------------------------------------------------------
// The item's life.
void TItensNotaEntrada::IniciarItem() {
    TDataSet& I = FItens;
    TLevantar novo(FNovoItem);
    DefTx(I, "ACODEMPRESA", FContexto.CodEmpresa);
    Campo(I, "ID").SetAsInteger(ProximoValorCampo(QStringLiteral("id"), I));
    Campo(I, "ITEM_ID").SetAsInteger(ProximoValorCampo(QStringLiteral("item_id"), I));
    DefTx(I, "ASTATUS", QStringLiteral("E"));
    Campo(I, "CFOP").SetValue(Campo(FDados, "CFOP").Value());
    Zerar(I, {"NVR_COMISSAO_VEND",
              "NPRECOCOMPRA",
              "NVALORIPI",
              "VR_FRETE",
              "NVALORDESC",
              "NPERCFRETE",
              "VR_SEGURO",
              "NPERCSEGURO",
              "VR_DESPESAS",
              "NPERCDESPESAS",
              "MVA",
              "VR_BASE_ICMS",
              "VR_BASE_ICMS_ST",
              "VR_BASE_OUTRAS_ICMS",
              "VR_BASE_ISENTAS_ICMS",
              "VR_BASE_NAO_TRIB_ICMS",
              "PERC_PIS",
              "PERC_COFINS",
              "VR_BASE_PIS",
              "VR_PIS",
              "VR_BASE_COFINS",
              "VR_COFINS",
              "VR_BASE_IPI",
              "VR_IPI",
              "VR_LIQ",
              "VR_CUSTO_ADIC",
              "NPERCCUSTOADIC",
              "VR_CUSTO_ADIC_FRETE",
              "NPERCCUSTOADICFRETE",
              "VR_BASE_FCP",
              "PERC_FCP",
              "VR_FCP",
              "VR_BASE_FCP_ST",
              "PERC_FCP_ST",
              "VR_FCP_ST",
              "VR_BASE_FCP_ST_RET",
              "PERC_FCP_ST_RET",
              "VR_FCP_ST_RET",
              "PERC_ICMS_ST"});
}

int TItensNotaEntrada::ProximoValorCampo(const QString& Nome, TDataSet& Itens) {
    auto* cds = dynamic_cast<TClientDataSet*>(&Itens);
    if (!cds) return Itens.RecordCount() + 1;
    // A second cursor sees the posted rows only, so the row being inserted
    // does not count itself.
    TClientDataSet copia;
    copia.CloneCursor(*cds, true);
    int maior = 0;
    bool algum = false;
    for (copia.First(); !copia.Eof(); copia.Next()) {
        TField& f = copia.FieldByName(Nome);
        const int v = f.IsNull() ? 0 : f.AsInteger();
        if (!algum || v > maior) maior = v;
        algum = true;
    }
    return algum ? maior + 1 : 1;
}

QString TItensNotaEntrada::TextoCodigoProduto(const QString& Digitado) const {
    if (FContexto.ReferenciaOuCodigo || FContexto.UsarCodBarras || FContexto.QtdeDigCodProduto <= 0) return Digitado;
    const int n = FContexto.QtdeDigCodProduto;
    return Format(QStringLiteral("%*.*d"), {n, n, StrToInt(Digitado)});
}

void TItensNotaEntrada::CalcularCamposItem() {
    if (FNovoItem) return;
    TDataSet& I = FItens;
    const double fator = Nr(I, "NUNID_TRANS");
    DefNr(I, "NQTDE_TRANS", Nr(I, "NQTDE") * fator);
    DefVr(I, "NPRECO_TRANS",
          std::fabs(fator) <= 1e-7 ? Currency() : DividirPorTaxa(Vr(I, "NPRECO"), fator, TRegraDinheiro::ABNT, 4));
    DefNr(I, "FATOR_RED", Truncar((1 - Nr(I, "NFATOR_RED")) * 100).ToDouble());
    if (!MostraCSOSN()) return;
    DefTx(I, "CSOSN", CSOSN(Tx(I, "CST"), FContexto.Simples(), false));
}

void TItensNotaEntrada::CFOPAlterado() {
    TDataSet& I = FItens;
    QString descricao;
    const QString cfop = Tx(I, "CFOP");
    if (!cfop.trimmed().isEmpty()) TCFOPs::ObterDescricao(cfop, descricao);
    if (descricao.isEmpty())
        Limpar(I, "DESC_CFOP");
    else
        DefTx(I, "DESC_CFOP", descricao);
}

void TItensNotaEntrada::SugerirCFOPItem(const QString& CST) {
    TDataSet& I = FItens;
    if (TCFOP::EhVenda(Tx(FDados, "CFOP")) && Tx(I, "CFOP").trimmed().isEmpty()) {
        const bool mesmaUF = Tx(FDados, "AUF") == FContexto.UFEmpresa;
        const bool inscrito = !Tx(FDados, "ACGF").trimmed().isEmpty();
        DefTx(I, "CFOP", CFOPVendaSugerido(Situacao(CST), mesmaUF, inscrito));
    }
    AtualizarMVA();
    CalcularBasesICMS();
    CalcularBasesFCP();
}

// ---------------------------------------------------------------------------------------------------------------
// Item taxes.
Currency TItensNotaEntrada::SubtotalBrutoItem(TDataSet& Itens) { return T(Vr(Itens, "NPRECO"), Nr(Itens, "NQTDE")); }

Currency TItensNotaEntrada::DescontoItem(TDataSet& Itens) { return T(Vr(Itens, "NVALORDESC")); }

Currency TItensNotaEntrada::ValorLiquidoItem(TDataSet& Itens) { return SubtotalBrutoItem(Itens) - DescontoItem(Itens); }

void TItensNotaEntrada::CalcularSubtotal() {
    DefVr(FItens, "NCALCSUBTOTAL", SubtotalBrutoItem(FItens));
    ReaplicarDesconto();
}

void TItensNotaEntrada::ReaplicarDesconto() { DescontoPercAlterado(); }

void TItensNotaEntrada::DescontoPercAlterado() {
    if (FGuardaDesconto) return;
    TLevantar g(FGuardaDesconto);
    DefVr(FItens, "NVALORDESC", T(Vr(FItens, "NCALCSUBTOTAL"), Nr(FItens, "NPERCDESC") / 100));
    AtualizarValorLiquido();
}

void TItensNotaEntrada::DescontoValorAlterado() {
    if (FGuardaDesconto) return;
    if (!FRateioEmAndamento) FRateadoDoCabecalho[int(TCampoRateado::crDesconto)] = false;
    TLevantar g(FGuardaDesconto);
    const Currency subtotal = Vr(FItens, "NCALCSUBTOTAL");
    DefNr(FItens, "NPERCDESC", Zero(subtotal) ? 0 : Percentual(Vr(FItens, "NVALORDESC"), subtotal));
    AtualizarValorLiquido();
}

void TItensNotaEntrada::AtualizarValorLiquido() {
    TDataSet& I = FItens;
    const Currency liquido = ValorLiquidoItem(I);
    DefVr(I, "VRLIQUIDO", liquido);
    DefVr(I, "VR_LIQ", liquido);
    {
        // The discount cut to the cent is the same discount: its rate stays as typed.
        TLevantar g(FGuardaDesconto);
        DefVr(I, "NVALORDESC", DescontoItem(I));
    }
    CalcularBasesICMS();
    CalcularBasesFCP();
    CalcularBasePIS();
    CalcularBaseCOFINS();
}

void TItensNotaEntrada::TaxaAlterada(TCampoRateado Campo) {
    bool& guarda = FGuardaRateio[int(Campo)];
    if (guarda) return;
    const TParRateio& p = ParRateio(Campo);
    // Writing the value re-derives the rate from it (ValorRateadoAlterado).
    DefVr(FItens, p.Valor, T(Vr(FItens, "NCALCSUBTOTAL"), Nr(FItens, p.Taxa) / 100));
    AtualizarValorLiquido();
}

void TItensNotaEntrada::ValorRateadoAlterado(TCampoRateado Campo) {
    bool& guarda = FGuardaRateio[int(Campo)];
    if (guarda) return;
    // A share typed on an item by hand: the header's value no longer follows.
    if (!FRateioEmAndamento) FRateadoDoCabecalho[int(Campo)] = false;
    TLevantar g(guarda);
    if (Campo == TCampoRateado::crFrete || Campo == TCampoRateado::crSeguro || Campo == TCampoRateado::crDespesas) {
        CalcularIPI();
        CalcularBasesICMS();
        CalcularBasesFCP();
    }
    const TParRateio& p = ParRateio(Campo);
    DefNr(FItens, p.Taxa, Taxa4(Vr(FItens, p.Valor), Vr(FItens, "NCALCSUBTOTAL")));
}

namespace uItensNotaEntrada_impl {
// The item's value with its freight, insurance and expenses: what the ICMS
// and FCP bases start from.
Currency SomaBase(TDataSet& I) {
    return Vr(I, "VRLIQUIDO") + Vr(I, "VR_FRETE") + Vr(I, "VR_SEGURO") + Vr(I, "VR_DESPESAS");
}
}  // namespace uItensNotaEntrada_impl

TValoresLinha TItensNotaEntrada::ValoresLinha() const {
    TDataSet& I = FItens;
    return {Vr(I, "VRLIQUIDO"), Vr(I, "VR_FRETE"), Vr(I, "VR_SEGURO"), Vr(I, "VR_DESPESAS"), Vr(I, "NVALORIPI")};
}

bool TItensNotaEntrada::Interestadual() const {
    return !FContexto.UFParticipante.isEmpty() && FContexto.UFParticipante != FContexto.UFEmpresa;
}

// The ST base of the shared rules: IPI included, the margin adjusted on an
// interstate purchase (the ST rate is the company state's), 70 reduced.
Currency TItensNotaEntrada::CalcularBaseST() {
    TDataSet& I = FItens;
    const double mva = MVAAplicavel(Nr(I, "MVA"), Interestadual(), false, Nr(I, "NPERCICMS"),
                                    FContexto.ICMSVendaUFEmpresa);
    const double fator = SituacaoReduzBaseST(Situacao(Tx(I, "CST"))) ? Nr(I, "NFATOR_RED") : 1;
    return BaseICMSST(ValoresLinha(), mva, fator);
}

void TItensNotaEntrada::CalcularBasesICMS() {
    if (!FContexto.CalcAuto || FEmBasesICMS) return;
    {
        TLevantar g(FEmBasesICMS);
        EscreverBasesICMS();
    }
    CalcularICMS();
}

void TItensNotaEntrada::EscreverBasesICMS() {
    TDataSet& I = FItens;
    const QString atipo = Tx(FDados, "ATIPO");
    Currency soma = SomaBase(I);
    if (NaLista(atipo, FContexto.TiposNFIncluirIPIBaseICMS.toLatin1().constData())) soma += Vr(I, "NVALORIPI");
    const Currency baseICMS = T(soma, Nr(I, "NFATOR_RED"));
    const Currency baseST = CalcularBaseST();
    const Currency liquido = T(Vr(I, "VRLIQUIDO"));
    const TBaseICMS destino = BaseICMS(Tx(I, "CST_B_NF"), true, TLeituraCodigo::TrechoComVirgula);
    const auto se = [&](bool Condicao, Currency Valor) { return Condicao ? Valor : Currency(); };
    DefVr(I, "VR_BASE_ICMS", se(destino == TBaseICMS::Propria || destino == TBaseICMS::PropriaEST, baseICMS));
    DefVr(I, "VR_BASE_ICMS_ST", se(destino == TBaseICMS::PropriaEST || destino == TBaseICMS::ST, baseST));
    DefVr(I, "VR_BASE_OUTRAS_ICMS", se(destino == TBaseICMS::Outras, liquido));
    DefVr(I, "VR_BASE_ISENTAS_ICMS", se(destino == TBaseICMS::Isenta, liquido));
    DefVr(I, "VR_BASE_NAO_TRIB_ICMS", se(destino == TBaseICMS::NaoTributada, liquido));
}

void TItensNotaEntrada::CalcularICMS() {
    if (!FContexto.CalcAuto) return;
    TDataSet& I = FItens;
    if (Tx(I, "TIPOPRODUTO") == QLatin1String("3")) {
        DefVr(I, "VR_ICMS", Currency());
        DefVr(I, "VR_ICMS_ST", Currency());
        return;
    }
    const Currency base = Vr(I, "VR_BASE_ICMS");
    const Currency baseST = Vr(I, "VR_BASE_ICMS_ST");
    const double aliquota = Nr(I, "NPERCICMS");
    DefVr(I, "VR_ICMS", R(base.ToDouble() * aliquota / 100));
    // The ST owed over the company state's rate, less the item's own ICMS,
    // kept at four places before the one cut; a difference below zero owes nothing.
    DefVr(I, "VR_ICMS_ST",
          Positivo(baseST)
              ? std::max(R(baseST.ToDouble() * FContexto.ICMSVendaUFEmpresa / 100 - base.ToDouble() * aliquota / 100),
                         Currency())
              : Currency());
}

void TItensNotaEntrada::CalcularBasesFCP() {
    if (FEmBasesFCP) return;
    {
        TLevantar g(FEmBasesFCP);
        TDataSet& I = FItens;
        const TBasesFCP bases = BasesFCP(Situacao(Tx(I, "CST")), true);
        DefVr(I, "VR_BASE_FCP", bases.Propria ? CalcularBaseFCP() : Currency());
        DefVr(I, "VR_BASE_FCP_ST", bases.ST ? CalcularBaseFCPST() : Currency());
    }
    // The values follow their bases, whatever was typed first: a rate typed
    // before the price, a spread or an edit after it.
    if (FContexto.CalcAuto) CalcularFCP();
}

Currency TItensNotaEntrada::CalcularBaseFCP() { return T(SomaBase(FItens), Nr(FItens, "NFATOR_RED")); }

// The FCP-ST base is the ST base.
Currency TItensNotaEntrada::CalcularBaseFCPST() { return CalcularBaseST(); }

void TItensNotaEntrada::CalcularFCP() {
    TDataSet& I = FItens;
    if (Tx(I, "TIPOPRODUTO") == QLatin1String("3")) {
        DefVr(I, "VR_FCP", Currency());
        DefVr(I, "VR_FCP_ST", Currency());
        return;
    }
    const double perc = Nr(I, "PERC_FCP");
    const Currency fcp = R(Vr(I, "VR_BASE_FCP").ToDouble() * perc / 100);
    DefVr(I, "VR_FCP", fcp);
    // The FCP-ST rate where the line has one, else the FCP rate; the own FCP
    // comes off only where it is due to the same state.
    const double percST = Positivo(Currency(Nr(I, "PERC_FCP_ST"))) ? Nr(I, "PERC_FCP_ST") : perc;
    DefVr(I, "VR_FCP_ST", ValorFCPST(Vr(I, "VR_BASE_FCP_ST"), percST, Interestadual() ? Currency() : fcp,
                                     FContexto.MetodoCalcVrICMS == 1 ? TRegraDinheiro::Truncar : TRegraDinheiro::ABNT));
}

// On the value of the operation, freight, insurance and expenses included
// (RIPI art. 190, § 1º), as the outbound engine takes it.
void TItensNotaEntrada::CalcularIPI() {
    if (!FContexto.CalcAuto) return;
    DefVr(FItens, "NVALORIPI", T(BaseIPI(ValoresLinha()), Nr(FItens, "NPERCIPI") / 100));
}

void TItensNotaEntrada::CalcularBasePIS() {
    DefVr(FItens, "VR_BASE_PIS",
          ContribuicaoSemBase(Tx(FItens, "CST_PIS"), Trecho) ? Currency() : Vr(FItens, "VRLIQUIDO"));
}

void TItensNotaEntrada::CalcularBaseCOFINS() {
    DefVr(FItens, "VR_BASE_COFINS",
          ContribuicaoSemBase(Tx(FItens, "CST_COFINS"), Trecho) ? Currency() : Vr(FItens, "VRLIQUIDO"));
}

void TItensNotaEntrada::CalcularPIS() {
    if (!FContexto.CalcAuto) return;
    DefVr(FItens, "VR_PIS", T(Vr(FItens, "VR_BASE_PIS"), Nr(FItens, "PERC_PIS") / 100));
}

void TItensNotaEntrada::CalcularCOFINS() {
    if (!FContexto.CalcAuto) return;
    DefVr(FItens, "VR_COFINS", T(Vr(FItens, "VR_BASE_COFINS"), Nr(FItens, "PERC_COFINS") / 100));
}

void TItensNotaEntrada::CSTPISAlterado(bool COFINS) {
    if (COFINS)
        CalcularBaseCOFINS();
    else
        CalcularBasePIS();
    if (Tx(FItens, COFINS ? "CST_COFINS" : "CST_PIS") == QLatin1String("73"))
        DefNr(FItens, COFINS ? "PERC_COFINS" : "PERC_PIS", 0);
}

void TItensNotaEntrada::AtualizarMVA() {
    TDataSet& I = FItens;
    if (!EmEdicao(I)) return;
    const bool comST = SituacaoComST(Situacao(Tx(I, "CST")), Trecho);
    DefNr(I, "MVA", comST ? TRegioes::ObterMVA(Tx(FDados, "AUF")) : 0);
}

// ---------------------------------------------------------------------------------------------------------------
// Totals and apportionment.
namespace uItensNotaEntrada_impl {
struct TSomaEntrada {
    Currency Total, Desconto, Frete, Seguro, Despesas, IPI;
    Currency BaseICMS, ICMS, BaseST, ST, BaseFCP, FCP, BaseFCPST, FCPST;
    Currency CustoAdic, CustoAdicFrete, BaseISS, ISS;
};
}  // namespace uItensNotaEntrada_impl

void TItensNotaEntrada::ItemPostado() {
    FNotaCalculada = false;
    if (!FRateioEmAndamento) {
        RatearCabecalhoDeNovo();
        CalcularTotais();
    }
    if (OnItensAlterados && !FImportandoXML) OnItensAlterados();
}

void TItensNotaEntrada::ItemExcluido() {
    // With no item left the header's values go to zero with the sums: the
    // next items take no value typed before.
    if (FItens.IsEmpty())
        for (bool& r : FRateadoDoCabecalho) r = false;
    if (!FRateioEmAndamento) RatearCabecalhoDeNovo();
    CalcularTotais();
    if (OnItensAlterados && !FImportandoXML) OnItensAlterados();
}

void TItensNotaEntrada::CalcularTotais() {
    TDataSet& D = FDados;
    if (!EmEdicao(D)) D.Edit();
    TSomaEntrada s;
    {
        TDataSet& I = FItens;
        const auto concluir = [this] {
            FNotaCalculada = true;
            if (OnDepoisCalcularTotais) OnDepoisCalcularTotais();
        };
        try {
            TPercorrerItens percorrer(I, OnDesativarGrade);
            for (I.First(); !I.Eof(); I.Next()) {
                s.Desconto += Vr(I, "NVALORDESC");
                const Currency sub = Vr(I, "NCALCSUBTOTAL");
                if (Tx(I, "TIPOPRODUTO") == QLatin1String("3")) {
                    s.BaseISS += sub;
                    s.ISS += AplicarPercentual(sub, Nr(I, "NISS"), TRegraDinheiro::Truncar, 4);
                    continue;
                }
                s.Total += sub;
                s.Frete += Vr(I, "VR_FRETE");
                s.Seguro += Vr(I, "VR_SEGURO");
                s.Despesas += Vr(I, "VR_DESPESAS");
                s.IPI += Vr(I, "NVALORIPI");
                s.BaseICMS += Vr(I, "VR_BASE_ICMS");
                s.ICMS += Vr(I, "VR_ICMS");
                s.BaseST += Vr(I, "VR_BASE_ICMS_ST");
                s.ST += Vr(I, "VR_ICMS_ST");
                s.BaseFCP += Vr(I, "VR_BASE_FCP");
                s.FCP += Vr(I, "VR_FCP");
                s.BaseFCPST += Vr(I, "VR_BASE_FCP_ST");
                s.FCPST += Vr(I, "VR_FCP_ST");
                s.CustoAdic += Vr(I, "VR_CUSTO_ADIC");
                s.CustoAdicFrete += Vr(I, "VR_CUSTO_ADIC_FRETE");
            }
        } catch (...) {
            concluir();
            throw;
        }
        concluir();
    }
    const auto fechar = [this] {
        FCalculandoTotais = false;
        if (OnDepoisCalcularTotais) OnDepoisCalcularTotais();
        AtualizarPercDesconto();
    };
    FCalculandoTotais = true;
    try {
        DefVr(D, "NTOTAL", s.Total);
        DefVr(D, "NVALORDESC", s.Desconto);
        DefVr(D, "VALOR_FRETE", s.Frete);
        DefVr(D, "VALOR_SEGURO", s.Seguro);
        DefVr(D, "OUTRAS_DESPESAS", s.Despesas);
        DefVr(D, "VALOR_IPI", s.IPI);
        DefVr(D, "BASE_ICMS_NORMAL", s.BaseICMS);
        DefVr(D, "VR_ICMS_NORMAL", s.ICMS);
        DefVr(D, "BASE_ICMS_SUBST", s.BaseST);
        DefVr(D, "VR_ICMS_SUBST", s.ST);
        DefVr(D, "VR_BASE_FCP", s.BaseFCP);
        DefVr(D, "VR_FCP", s.FCP);
        DefVr(D, "VR_BASE_FCP_ST", s.BaseFCPST);
        DefVr(D, "VR_FCP_ST", s.FCPST);
        DefVr(D, "VR_CUSTO_ADIC", s.CustoAdic);
        DefVr(D, "VR_CUSTO_ADIC_FRETE", s.CustoAdicFrete);
        DefVr(D, "BASE_ISS", s.BaseISS);
        DefVr(D, "VR_ISS", s.ISS);
        for (const char* c :
             {"BASE_CALC_2", "VR_ICMS_2", "BASE_CALC_3", "VR_ICMS_3", "BASE_ISENTAS", "BASE_REDUCAO", "BASE_IPI"})
            DefVr(D, c, Currency());
        // The additional costs are the company's, not the supplier's: they stay out.
        DefVr(D, "VALOR_CONTABIL",
              T(Vr(D, "NTOTAL") + Vr(D, "VR_ICMS_SUBST") + Vr(D, "VALOR_FRETE") + Vr(D, "OUTRAS_DESPESAS") +
                Vr(D, "VALOR_IPI") + Vr(D, "BASE_ISS") - Vr(D, "NVALORDESC") + Vr(D, "VALOR_SEGURO") +
                Vr(D, "VALOR_AGREGADO") - Vr(D, "NVRDESCSUFRAMA") + Vr(D, "VR_FCP_ST")));
    } catch (...) {
        fechar();
        throw;
    }
    fechar();
}

Currency TItensNotaEntrada::GetValorTotal() { return Vr(FDados, "NTOTAL"); }

Currency TItensNotaEntrada::CalcularValorMercadorias() { return Vr(FDados, "NTOTAL") - Vr(FDados, "NTOTDESCIT"); }

Currency TItensNotaEntrada::GetTotalItensSelecionados(const std::vector<TBookmark>& Selecionados) {
    Currency soma;
    TPercorrerItens percorrer(FItens, OnDesativarGrade);
    for (const TBookmark& b : Selecionados) {
        if (!FItens.BookmarkValid(b)) continue;
        FItens.GotoBookmark(b);
        soma += Vr(FItens, "VRLIQUIDO");
    }
    return soma;
}

Currency TItensNotaEntrada::GetTotalBrutoItens() {
    Currency soma;
    TPercorrerItens percorrer(FItens, OnDesativarGrade);
    for (FItens.First(); !FItens.Eof(); FItens.Next()) soma += SubtotalBrutoItem(FItens);
    return soma;
}

void TItensNotaEntrada::AtualizarPercDesconto() {
    const Currency total = GetValorTotal();
    if (!Zero(total) && OnPercentualDesconto) OnPercentualDesconto(Percentual(Vr(FDados, "NVALORDESC"), total));
}

void TItensNotaEntrada::RatearValor(TCampoRateado Campo, Currency Valor) { RatearSobre(Campo, Valor, nullptr); }

// The discount first: it moves the net values the other kinds go by. Each
// value is read before any is spread (a spread writes the header's sums).
void TItensNotaEntrada::RatearCabecalhoDeNovo() {
    if (FImportandoXML || FItens.IsEmpty()) return;
    std::vector<std::pair<TCampoRateado, Currency>> valores;
    for (TCampoRateado r :
         {TCampoRateado::crDesconto, TCampoRateado::crFrete, TCampoRateado::crSeguro, TCampoRateado::crDespesas,
          TCampoRateado::crCustoAdicional, TCampoRateado::crCustoAdicionalFrete})
        if (FRateadoDoCabecalho[int(r)]) valores.emplace_back(r, Vr(FDados, ColunaCabecalho(r)));
    for (const auto& [r, valor] : valores) {
        // Items already holding their shares are not rewritten: a rewrite
        // computes their taxes again over values typed on them.
        std::vector<Currency> pesos, partes;
        {
            TPercorrerItens percorrer(FItens, OnDesativarGrade);
            for (FItens.First(); !FItens.Eof(); FItens.Next()) {
                pesos.push_back(r == TCampoRateado::crDesconto                       ? Vr(FItens, "NCALCSUBTOTAL")
                                : Tx(FItens, "TIPOPRODUTO") == QLatin1String("3") ? Currency()
                                                                                   : Vr(FItens, "VRLIQUIDO"));
                partes.push_back(Vr(FItens, ParRateio(r).Valor));
            }
        }
        if (partes != RatearProporcional(valor, pesos)) RatearValor(r, valor);
    }
}

void TItensNotaEntrada::RatearValorNosSelecionados(TCampoRateado Campo, Currency Valor,
                                                   const std::vector<TBookmark>& Selecionados) {
    if (Campo != TCampoRateado::crCustoAdicional && Campo != TCampoRateado::crCustoAdicionalFrete)
        throw uQD_Classes::EValidationError(QStringLiteral("Tipo de rateio nao suportado"));
    FRateadoDoCabecalho[int(Campo)] = false;
    RatearSobre(Campo, Valor, &Selecionados);
}

// Every item's share in proportion to its value (the discount to its gross
// value, the other kinds to a good's net value: a service carries no
// freight, insurance or cost, as the totals count none), the cents left over to the
// largest remainders, so the shares add up to the value exactly (the
// outbound engine spreads the same way). A note discount moves the net
// values, so the values already spread over them are spread again over the
// new ones (a value typed on an item by hand, no proportional spread, stays).
// A share an item refuses undoes the ones already written: the items and the
// totals keep what they had.
void TItensNotaEntrada::RatearSobre(TCampoRateado Campo, Currency Valor, const std::vector<TBookmark>* Selecionados) {
    TDataSet& I = FItens;
    if (FRateioEmAndamento || !I.Active()) return;
    I.CheckBrowseMode();
    if (I.IsEmpty() || (Selecionados && Selecionados->empty())) return;
    const TParRateio& par = ParRateio(Campo);
    const auto log = [this](const QString& Texto) {
        if (OnLog) OnLog(Texto);
    };
    log(QStringLiteral("Rateio de valores iniciado: ") + NomeCampoRateado(Campo));
    std::exception_ptr erro;
    {
        TPercorrerItens percorrer(I, OnDesativarGrade);
        TLevantar rateio(FRateioEmAndamento);
        std::vector<TBookmark> marcas;
        if (Selecionados) {
            for (const TBookmark& b : *Selecionados)
                if (I.BookmarkValid(b)) marcas.push_back(b);
        } else {
            for (I.First(); !I.Eof(); I.Next()) marcas.push_back(I.GetBookmark());
        }
        const auto pesos = [&](TCampoRateado C) {
            std::vector<Currency> p;
            for (const TBookmark& b : marcas) {
                I.GotoBookmark(b);
                p.push_back(C == TCampoRateado::crDesconto                 ? Vr(I, "NCALCSUBTOTAL")
                            : Tx(I, "TIPOPRODUTO") == QLatin1String("3") ? Currency()
                                                                          : Vr(I, "VRLIQUIDO"));
            }
            return p;
        };
        const auto partesAtuais = [&](const char* Coluna) {
            std::vector<Currency> p;
            for (const TBookmark& b : marcas) {
                I.GotoBookmark(b);
                p.push_back(Vr(I, Coluna));
            }
            return p;
        };
        // Before the discount moves the net values: the kinds now spread in
        // proportion to them, each to be spread again with its total.
        std::vector<std::pair<TCampoRateado, Currency>> seguem;
        if (Campo == TCampoRateado::crDesconto && !Selecionados) {
            const std::vector<Currency> liquidos = pesos(TCampoRateado::crFrete);
            for (TCampoRateado c : {TCampoRateado::crFrete, TCampoRateado::crSeguro, TCampoRateado::crDespesas,
                                    TCampoRateado::crCustoAdicional, TCampoRateado::crCustoAdicionalFrete}) {
                const std::vector<Currency> partes = partesAtuais(ParRateio(c).Valor);
                Currency total;
                for (Currency p : partes) total += p;
                if (!Zero(total) && partes == RatearProporcional(total, liquidos)) seguem.emplace_back(c, total);
            }
        }
        struct TEscrita {
            std::size_t Item;
            const char* Coluna;
            Currency Antes;
        };
        std::vector<TEscrita> escritas;
        // SoMudadas: an item whose share stays is not rewritten.
        const auto escrever = [&](const TParRateio& P, const std::vector<Currency>& Quinhoes, bool SoMudadas) {
            for (std::size_t k = 0; k < marcas.size(); ++k) {
                I.GotoBookmark(marcas[k]);
                const Currency antes = Vr(I, P.Valor);
                if (SoMudadas && antes == Quinhoes[k]) continue;
                I.Edit();
                DefVr(I, P.Valor, Quinhoes[k]);
                log(Format(QString::fromLatin1(P.Log),
                           {uMotorFiscalNota_impl::Campo(I, "ITEM_ID").AsInteger(), Quinhoes[k].ToDouble(), Nr(I, P.Taxa)}));
                I.Post();
                escritas.push_back({k, P.Valor, antes});
            }
        };
        try {
            escrever(par, RatearProporcional(Valor, pesos(Campo)), false);
            if (!seguem.empty()) {
                const std::vector<Currency> liquidos = pesos(TCampoRateado::crFrete);
                for (const auto& [c, total] : seguem) escrever(ParRateio(c), RatearProporcional(total, liquidos), true);
            }
        } catch (...) {
            erro = std::current_exception();
            if (I.State() == dsEdit) I.Cancel();
            for (auto e = escritas.rbegin(); e != escritas.rend(); ++e) {
                I.GotoBookmark(marcas[e->Item]);
                I.Edit();
                DefVr(I, e->Coluna, e->Antes);
                I.Post();
            }
        }
    }
    log(QStringLiteral("Rateio finalizado"));
    CalcularTotais();
    if (erro) std::rethrow_exception(erro);
}

void TItensNotaEntrada::CopiarValorParaTodos(const QString& Nome) {
    TDataSet& I = FItens;
    I.CheckBrowseMode();
    if (I.IsEmpty()) return;
    const QString valor = I.FieldByName(Nome).AsString();
    TPercorrerItens percorrer(I, OnDesativarGrade);
    TLevantar copiando(FCopiandoParaTodos);
    for (I.First(); !I.Eof(); I.Next()) {
        I.Edit();
        I.FieldByName(Nome).SetAsString(valor);
        I.Post();
    }
}

void TItensNotaEntrada::AplicarPercDesconto(double Percentual) {
    if (!EmEdicao(FDados)) FDados.Edit();
    DefVr(FDados, "NVALORDESC", AplicarPercentual(GetTotalBrutoItens(), Percentual, TRegraDinheiro::ABNT, 4));
}

void TItensNotaEntrada::AplicarPercAcrescimo(double Percentual) {
    if (!EmEdicao(FDados)) FDados.Edit();
    DefVr(FDados, "OUTRAS_DESPESAS",
          AplicarPercentual(CalcularValorMercadorias(), Percentual, TRegraDinheiro::ABNT, 4));
    CalcularTotais();
}

void TItensNotaEntrada::ValidarNotaCalculada() const {
    if (!FNotaCalculada)
        throw uQD_Classes::EValidationError(
            QStringLiteral("A nota ainda não foi calculada. Pressione o botão <calcular> e tente novamente"));
}

bool TItensNotaEntrada::PodeRatearNosSelecionados(const QString& ColunaFocada) {
    const QString c = ColunaFocada.toLower();
    return c == QLatin1String("vr_custo_adic") || c == QLatin1String("vr_custo_adic_frete");
}

TCampoRateado TItensNotaEntrada::ValidarRateioNosSelecionados(const QString& ColunaFocada, int QtdeSelecionados) {
    if (QtdeSelecionados <= 0)
        throw uQD_Classes::EValidationError(QStringLiteral("Selecione pelo menos 1(um) registro e tente novamente!"));
    if (!PodeRatearNosSelecionados(ColunaFocada))
        throw uQD_Classes::EValidationError(
            QStringLiteral("Função disponível apenas pros campos custo adicional e/ou custo adicional do frete."));
    return ColunaFocada.toLower() == QLatin1String("vr_custo_adic") ? TCampoRateado::crCustoAdicional
                                                                    : TCampoRateado::crCustoAdicionalFrete;
}

// ---------------------------------------------------------------------------------------------------------------
// The product look-up and the units.
QString TItensNotaEntrada::ExprAliquotaICMS(const QString& TipoProduto, const QString& Legenda,
                                            const QString& CSTProduto) const {
    const bool servico = TipoProduto == QLatin1String("3");
    if (Tx(FDados, "TIPO") == QLatin1String("E")) {
        if (servico || NaLista(Situacao(CSTProduto), "40,41,50,51,60")) return QStringLiteral("0");
        if (FContexto.UFParticipante == FContexto.UFEmpresa) return QStringLiteral("nicmscompra");
        return Numero(TRegioes::ObterICMSCompra(FContexto.UFEmpresa));
    }
    const QString atipo = Tx(FDados, "ATIPO");
    if (atipo != QLatin1String("01") && atipo != QLatin1String("08"))
        return servico ? QStringLiteral("0") : QStringLiteral("nicmsvenda");
    if (servico) return QStringLiteral("0");
    if (FContexto.TipoICMS == 1) return QStringLiteral("nicmsvenda");
    if (Legenda == QLatin1String("F") && FContexto.UFParticipante == FContexto.UFEmpresa) return QStringLiteral("0");
    return Numero(FContexto.AliquotaInterestadual);
}

void TItensNotaEntrada::ProdutoAlterado(TTipoCodigoItem Tipo) {
    TDataSet& I = FItens;
    const char* coluna = ColunaDoCodigo(Tipo);
    DoAntesCarregarProduto();
    const QString codigo = Tx(I, coluna);
    if (codigo.isEmpty()) {
        for (const char* c : {"NPRECO", "AUNIDADE", "NQTDE", "NPERCDESC", "NPERCICMS", "NPERCIPI", "NFATOR_RED",
                              "TRIBUTACAO", "DESCR_SERVICO", "NPRECOCOMPRA", "COD_NCM", "CST"})
            Limpar(I, c);
        return;
    }
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select tipoproduto, alegendaaliquota, asituacaotrib from produtos where ") +
                        QString::fromLatin1(coluna) + QStringLiteral(" = :codigo and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(codigo);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(FContexto.CodEmpresa);
    q->Open();
    CarregarDadosProduto(
        codigo, ExprAliquotaICMS(TxQ(*q, "tipoproduto"), TxQ(*q, "alegendaaliquota"), TxQ(*q, "asituacaotrib")), Tipo);
}

namespace uItensNotaEntrada_impl {
// The product column that prices an item of note type ATipo (read by the layers).
QString ColunaPreco(const QString& ATipo) {
    if (ATipo == QLatin1String("01") || ATipo == QLatin1String("08")) return QStringLiteral("p.nprecovenda");
    if (ATipo == QLatin1String("02")) return QStringLiteral("p.nprecocompra");
    if (ATipo == QLatin1String("05") || ATipo == QLatin1String("06")) return QStringLiteral("p.nprecocontabil");
    return QStringLiteral("0");
}
// The rate expression is made here (a column of produtos or a number), never
// from typed text; anything else is refused before it reaches the statement.
QString ColunaAliquota(const QString& Expr) {
    if (Expr == QLatin1String("nicmscompra") || Expr == QLatin1String("nicmsvenda")) return QStringLiteral("p.") + Expr;
    bool ok = false;
    Expr.toDouble(&ok);
    if (!ok) throw EArgumentoInvalido(QStringLiteral("Alíquota de ICMS inválida: %1").arg(Expr));
    return Expr;
}
}  // namespace uItensNotaEntrada_impl

bool TItensNotaEntrada::CarregarDadosProduto(const QString& Codigo, const QString& ExprAliquota, TTipoCodigoItem Tipo) {
    TDataSet& I = FItens;
    TDataSet& D = FDados;
    const char* coluna = ColunaDoCodigo(Tipo);
    const QString atipo = Tx(D, "ATIPO");
    const bool entrada = Tx(D, "TIPO") == QLatin1String("E");
    TLevantar carregando(FCarregandoProduto);
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(
        QStringLiteral(
            "select p.adescricao, p.aunidade, p.tipoproduto, p.areferencia, p.acodbarras, p.acodproduto, "
            "p.nfatorreducao, p.nfatorreducao_compra, p.niss, p.alegendaaliquota, p.nprecocompra, p.nipi, ") +
        ColunaPreco(atipo) + QStringLiteral(" preco, cast(") + ColunaAliquota(ExprAliquota) +
        QStringLiteral(" as double precision) icms, p.npeso_bruto, p.npeso_liq, p.asituacaotrib, p.class_fiscal, "
                       "c.ncomissao_vend, a.percentual perc_aliquota, n.codigo_cst_pis, n.codigo_cst_cofins, "
                       "n.perc_pis, n.perc_cofins, n.codigo_cst_pis_entrada, n.codigo_cst_cofins_entrada, "
                       "p.linativo, p.nestoqatual, p.asituacaotrib cst_cad_prod\n"
                       "from produtos p\n"
                       "left join classes c on (p.aclasse = c.acodclasse)\n"
                       "left join aliquotas a on (p.aposicaoaliquota = a.aliquota)\n"
                       "left join tabela_ncm n on (p.class_fiscal = n.codigo)\n"
                       "where p.") +
        QString::fromLatin1(coluna) + QStringLiteral(" = :codigo and p.acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(FContexto.CodEmpresa);
    q->Open();
    static const char* const outros[3][2] = {
        {"areferencia", "acodbarras"}, {"acodproduto", "acodbarras"}, {"acodproduto", "areferencia"}};
    if (q->IsEmpty()) {
        {
            TLevantar guarda(FGuardaCodigo[int(Tipo)]);
            for (const char* c : outros[int(Tipo)]) Limpar(I, c);
        }
        for (const char* c : {"NPRECO", "AUNIDADE", "NQTDE", "NPERCDESC", "NPERCICMS", "NPERCIPI", "NFATOR_RED",
                              "TRIBUTACAO", "DESCR_SERVICO", "NESTOQATUAL", "CST_CAD_PROD", "NPRECOCOMPRA", "CST",
                              "COD_NCM", "TIPOPRODUTO", "NPERC_COMISS_CLASSE", "NUNID_TRANS"})
            Limpar(I, c);
        return false;
    }
    {
        TLevantar guarda(FGuardaCodigo[int(Tipo)]);
        for (const char* c : outros[int(Tipo)]) Campo(I, c).SetValue(VlQ(*q, c));
    }
    DefTx(I, "COD_NCM", TxQ(*q, "class_fiscal"));
    if (atipo == QLatin1String("01")) {
        DefTx(I, "CST_PIS", TxQ(*q, "codigo_cst_pis"));
        DefTx(I, "CST_COFINS", TxQ(*q, "codigo_cst_cofins"));
        DefNr(I, "PERC_PIS", NrQ(*q, "perc_pis"));
        DefNr(I, "PERC_COFINS", NrQ(*q, "perc_cofins"));
    } else if (atipo == QLatin1String("02")) {
        DefTx(I, "CST_PIS", TxQ(*q, "codigo_cst_pis_entrada"));
        DefTx(I, "CST_COFINS", TxQ(*q, "codigo_cst_cofins_entrada"));
        // A credit situation takes the NCM's rate, zero or not, so a changed
        // product never keeps the rate of the one before.
        if (NaLista(Tx(I, "CST_PIS").left(1), "5,6")) DefNr(I, "PERC_PIS", NrQ(*q, "perc_pis"));
        if (NaLista(Tx(I, "CST_COFINS").left(1), "5,6")) DefNr(I, "PERC_COFINS", NrQ(*q, "perc_cofins"));
    } else if (Em(atipo, {"06", "03", "04"})) {
        const QString cst = entrada ? QStringLiteral("98") : QStringLiteral("49");
        DefTx(I, "CST_PIS", cst);
        DefTx(I, "CST_COFINS", cst);
        DefNr(I, "PERC_PIS", 0);
        DefNr(I, "PERC_COFINS", 0);
    }
    DefVr(I, "NPRECO", Currency());
    // The item keeps its unit only when the product has it; the factor is
    // never guessed.
    const QString produto = TxQ(*q, "acodproduto");
    const QString unidade = Tx(I, "AUNIDADE").trimmed();
    TProdutosUnidades unidades;
    if (!unidade.isEmpty() && unidades.Localizar(produto, unidade)) {
        DefNr(I, "NUNID_TRANS", unidades.GetFatorConv());
        DefTx(I, "AUNIDADE", unidades.GetUnidade());
    } else if (!unidade.isEmpty()) {
        Limpar(I, "AUNIDADE");
    }
    // Without a unit of its own the item takes the product's, whichever
    // code, reference or barcode found it.
    if (Tx(I, "AUNIDADE").trimmed().isEmpty() && !TxQ(*q, "aunidade").trimmed().isEmpty())
        DefTx(I, "AUNIDADE", TxQ(*q, "aunidade").trimmed());
    DefNr(I, "NQTDE", 1);
    DefNr(I, "NPERCDESC", 0);
    DefTx(I, "TRIBUTACAO", TxQ(*q, "alegendaaliquota"));
    DefTx(I, "TIPOPRODUTO", TxQ(*q, "tipoproduto"));
    DefTx(I, "DESCR_SERVICO", TxQ(*q, "adescricao"));
    DefVr(I, "NPRECOCOMPRA", Currency(NrQ(*q, "nprecocompra")));
    DefNr(I, "NESTOQATUAL", NrQ(*q, "nestoqatual"));
    DefTx(I, "CST_CAD_PROD", TxQ(*q, "cst_cad_prod"));
    Zerar(I, {"NPERCICMS", "NPERCIPI", "NISS", "NPERC_COMISS_CLASSE"});
    DefNr(I, "NFATOR_RED", 1);
    if (TxQ(*q, "tipoproduto") == QLatin1String("3")) {
        DefNr(I, "NISS", NrQ(*q, "niss"));
        return true;
    }
    double fator = 1;
    if (atipo == QLatin1String("02")) {
        fator = NrQ(*q, "nfatorreducao_compra");
    } else if (atipo == QLatin1String("01") || atipo == QLatin1String("08")) {
        fator = GetFatorReducaoProduto(*q);
        if (atipo == QLatin1String("01") && FContexto.ComissaoPorClasse)
            DefNr(I, "NPERC_COMISS_CLASSE", NrQ(*q, "ncomissao_vend"));
    }
    DefNr(I, "NFATOR_RED", Zero(fator) ? 1 : fator);
    const QString auf = Tx(D, "AUF");
    if (entrada) {
        const QString cstAnterior = Tx(I, "CST").trimmed();
        const QString cst = GetCSTProduto(*q);
        DefTx(I, "CST", cst);
        DefNr(I, "NPERCICMS", GetAliquotaICMSProduto(*q));
        const QString c = cst.trimmed();
        const bool romaneio = Tx(D, "MODELO") == QLatin1String("00");
        if (c.size() == 3 && romaneio) {
            DefTx(I, "CST_A_NF", c.left(1));
            DefTx(I, "CST_B_NF", c.mid(1, 2));
        } else if (c.size() == 3) {
            // A typed note has no origin of its own: the product's registry
            // gives it, and the situation, until the user types what the
            // supplier's note says (an imported note writes the file's after
            // this). Values that only repeat the previous product's CST
            // follow the product the user changed to.
            const QString origem = Tx(I, "CST_A_NF").trimmed(), situacao = Tx(I, "CST_B_NF").trimmed();
            const bool doProdutoAnterior = !cstAnterior.isEmpty() && origem + situacao == cstAnterior;
            if (origem.isEmpty() || doProdutoAnterior) DefTx(I, "CST_A_NF", c.left(1));
            if (situacao.isEmpty() || doProdutoAnterior) DefTx(I, "CST_B_NF", c.mid(1, 2));
        }
    } else if (!auf.trimmed().isEmpty()) {
        const bool interestadual = auf != FContexto.UFEmpresa;
        QString cst = GetCSTProduto(*q);
        if (interestadual && Tx(D, "ACGF").trimmed().isEmpty()) {
            cst = cst.left(1) + QStringLiteral("00");
            DefTx(I, "CST", cst);
            DefNr(I, "NPERCICMS", FContexto.ICMSVendaUFEmpresa);
        } else {
            DefTx(I, "CST", cst);
            if (SituacaoComAliquotaICMS(Situacao(cst), Trecho))
                DefNr(I, "NPERCICMS",
                      !interestadual                 ? GetAliquotaICMSProduto(*q)
                      : atipo == QLatin1String("04") ? TRegioes::ObterICMSCompra(auf)
                                                     : TRegioes::ObterICMSVenda(auf));
        }
        const QString c = cst.trimmed();
        if (!c.isEmpty()) {
            DefTx(I, "CST_A_NF", c.left(1));
            DefTx(I, "CST_B_NF", c.mid(1));
        }
    } else {
        LimparTributacaoItem();
    }
    DefNr(I, "NPERCIPI", atipo == QLatin1String("02") ? NrQ(*q, "nipi") : 0);
    DefTx(I, "COD_NCM", TxQ(*q, "class_fiscal"));
    if (OnProdutoCarregado) OnProdutoCarregado(*q);
    return true;
}

QString TItensNotaEntrada::GetCSTProduto(IConsulta& Consulta) { return TxQ(Consulta, "asituacaotrib"); }

double TItensNotaEntrada::GetFatorReducaoProduto(IConsulta& Consulta) { return NrQ(Consulta, "nfatorreducao"); }

double TItensNotaEntrada::GetAliquotaICMSProduto(IConsulta& Consulta) { return NrQ(Consulta, "icms"); }

void TItensNotaEntrada::LimparTributacaoItem() {
    Limpar(FItens, "CST");
    DefNr(FItens, "NPERCICMS", 0);
}

void TItensNotaEntrada::UnidadeAlterada() {
    TDataSet& I = FItens;
    const QString unidade = Tx(I, "AUNIDADE");
    if (unidade.trimmed().isEmpty()) {
        Limpar(I, "NUNID_TRANS");
        return;
    }
    TProdutosUnidades unidades;
    if (unidades.Localizar(Tx(I, "ACODPRODUTO"), unidade)) DefNr(I, "NUNID_TRANS", unidades.GetFatorConv());
}

void TItensNotaEntrada::ValidarUnidade(const QString& Unidade) {
    if (Unidade.trimmed().isEmpty()) return;
    const QString produto = Tx(FItens, "ACODPRODUTO");
    TProdutosUnidades unidades;
    if (!unidades.Localizar(produto, Unidade))
        throw uQD_Classes::EValidationError(
            QStringLiteral("Unidade de medida (%1) inválida ou não cadastrada. Produto: %2").arg(Unidade, produto));
}

// ---------------------------------------------------------------------------------------------------------------
// Checks.
void TItensNotaEntrada::ValidarNCM(const QString& Codigo) {
    if (!NCMCadastrado(Codigo))
        throw uTypes::ERecNotFoundError(
            QStringLiteral("O código NCM não foi informado corretamente ou não está cadastrado."));
}

void TItensNotaEntrada::ValidarCST(const QString& CST, const QString& Produto) {
    if (CST.trimmed().isEmpty()) return;
    if (CSTValido(CST, Trecho)) return;
    throw uQD_Classes::EValidationError(QStringLiteral("CST (%1) inválido, Produto: %2").arg(CST, Produto));
}

namespace uItensNotaEntrada_impl {
// "Produto: code (reference) - description", the NCM when asked, then the detail.
QString MensagemProduto(TDataSet& I, const QString& Detalhe, bool ComNCM) {
    QString m =
        QStringLiteral("Produto: %1 (%2) - %3").arg(Tx(I, "ACODPRODUTO"), Tx(I, "AREFERENCIA"), Tx(I, "DESCR_SERVICO"));
    if (ComNCM) m += QStringLiteral(" NCM: ") + Tx(I, "COD_NCM");
    return m + QStringLiteral("\r\nDetalhes: ") + Detalhe;
}
[[noreturn]] void Recusar(TDataSet& I, const QString& Detalhe, bool ComNCM = false) {
    throw uQD_Classes::EValidationError(MensagemProduto(I, Detalhe, ComNCM));
}
}  // namespace uItensNotaEntrada_impl

void TItensNotaEntrada::ValidarItem(TDataSet& I) {
    ValidarNCM(Tx(I, "COD_NCM"));
    const QString pis = Tx(I, "CST_PIS"), cofins = Tx(I, "CST_COFINS");
    if (Tx(FDados, "ESPECIE") != QLatin1String("R")) {
        // The situation part of the CST decides: the whole three-character
        // text never occurs in the list, which left the check dead.
        if (SituacaoComAliquotaICMS(Situacao(Tx(I, "CST")), Trecho) && Zero(Nr(I, "NPERCICMS")))
            Recusar(I, QStringLiteral("Alíquota de ICMS não informada. Verifique se o CST está sendo informado "
                                      "corretamente ou informe a aliquota corretamente."));
        const double fator = Nr(I, "NFATOR_RED");
        if (fator <= 0.001 || fator > 1.001)
            Recusar(I, QStringLiteral("Fator de redução inválido, deve ser maior que 0(zero) e menor ou igual a "
                                      "1(um)."));
        const auto vazio = [&I](const char* Coluna) { return Zero(Nr(I, Coluna)); };
        const QString detalheSPED = QStringLiteral(" Informação necessária para gerar o SPED Fiscal");
        if (Tx(FDados, "TIPO") != QLatin1String("E")) {
            if (pis >= QLatin1String("50") && pis != QLatin1String("99"))
                Recusar(I, QStringLiteral("CST PIS inválido para nota de saída"), true);
            if (cofins >= QLatin1String("50") && cofins != QLatin1String("99"))
                Recusar(I, QStringLiteral("CST COFINS inválido para nota de saída"), true);
            const bool pis01 = pis == QLatin1String("01"), cofins01 = cofins == QLatin1String("01");
            if (pis01 && vazio("VR_BASE_PIS"))
                Recusar(I, QStringLiteral("Vr. da Base do PIS não informada.") + detalheSPED, true);
            if (cofins01 && vazio("VR_BASE_COFINS"))
                Recusar(I, QStringLiteral("Vr. da Base do COFINS não informada.") + detalheSPED, true);
            if (pis01 && vazio("PERC_PIS"))
                Recusar(I, QStringLiteral("Percentual do PIS não informado.") + detalheSPED, true);
            if (cofins01 && vazio("PERC_COFINS"))
                Recusar(I, QStringLiteral("Percentual do COFINS não informado.") + detalheSPED, true);
            if (pis01 && vazio("VR_PIS")) Recusar(I, QStringLiteral("Vr. do PIS não informado.") + detalheSPED, true);
            if (cofins01 && vazio("VR_COFINS"))
                Recusar(I, QStringLiteral("Vr. do COFINS não informado.") + detalheSPED, true);
        } else {
            if (!OrigemValida(Tx(I, "CST_A_NF"), Trecho))
                Recusar(I, QStringLiteral("CST A NF (Origem da mercadoria) inválido. Verifique e tente novamente."));
            if (!NaLista(Tx(I, "CST_B_NF"), "00,10,20,30,40,41,50,51,60,70,90,103,101,102,400,500,201,202,900"))
                Recusar(I, QStringLiteral("CST B NF (Situação tributária da mercadoria) inválido. Verifique e tente "
                                          "novamente."));
            if (!pis.isEmpty() && pis < QLatin1String("50"))
                Recusar(I, QStringLiteral("CST PIS inválido para nota de entrada"), true);
            if (!cofins.isEmpty() && cofins < QLatin1String("50"))
                Recusar(I, QStringLiteral("CST COFINS inválido para nota de entrada"), true);
            if (Tx(FDados, "ATIPO") != QLatin1String("02")) {
                const QString tente = QStringLiteral(
                    " inválido para o tipo de nota que está sendo lançado. Tente o CST 98 (Outras "
                    "Entradas) ou 99 (Outras Operações)");
                if (!NaLista(pis, "98,99")) Recusar(I, QStringLiteral("CST PIS") + tente, true);
                if (!NaLista(cofins, "98,99")) Recusar(I, QStringLiteral("CST COFINS") + tente, true);
            }
            if (pis == QLatin1String("73") && !vazio("PERC_PIS"))
                Recusar(I, QStringLiteral("O CST PIS '73' indica uma operação com alíquota zero"), true);
            if (cofins == QLatin1String("73") && !vazio("PERC_COFINS"))
                Recusar(I, QStringLiteral("O CST COFINS '73' indica uma operação com alíquota zero"), true);
            if (Tx(FDados, "MODELO") != QLatin1String("00")) {
                const bool creditoPIS = NaLista(pis.left(1), "5,6"), creditoCOFINS = NaLista(cofins.left(1), "5,6");
                if (creditoPIS && vazio("PERC_PIS"))
                    Recusar(I, QStringLiteral("Percentual do PIS não informado.") + detalheSPED, true);
                if (creditoCOFINS && vazio("PERC_COFINS"))
                    Recusar(I, QStringLiteral("Percentual do COFINS não informado.") + detalheSPED, true);
                if (creditoPIS && vazio("VR_PIS"))
                    Recusar(I, QStringLiteral("Vr. do PIS não informado.") + detalheSPED, true);
                if (creditoCOFINS && vazio("VR_COFINS"))
                    Recusar(I, QStringLiteral("Vr. do COFINS não informado.") + detalheSPED, true);
            }
        }
    }
    if (Tx(I, "AUNIDADE").trimmed().isEmpty()) Recusar(I, QStringLiteral("A unidade do produto deve ser informada."));
    const Currency desconto = Vr(I, "NVALORDESC");
    if (!Zero(desconto) && desconto >= Vr(I, "NCALCSUBTOTAL"))
        Recusar(I, QStringLiteral("O valor do desconto deve ser menor que o subtotal."));
}

namespace uItensNotaEntrada_impl {
// "Campo: label\r\nProduto: code-description", the tail of the rate boxes.
QString CampoProduto(TField& F, TDataSet& I) {
    return QStringLiteral("Campo: %1\r\nProduto: %2-%3")
        .arg(F.DisplayLabel(), Tx(I, "ACODPRODUTO"), Tx(I, "DESCR_SERVICO"));
}
}  // namespace uItensNotaEntrada_impl

void TItensNotaEntrada::ValidarPercentual(TField& F) {
    const double v = ValorDe(F);
    if (v >= -0.0001 && v <= 100.0001) return;
    Perguntar(OnPergunta,
              QStringLiteral("Valor ") + FormatFloat(QStringLiteral("###0.00%"), v) +
                  QStringLiteral(" fora da faixa esperada: 0..100%.") + QStringLiteral("\r\n") +
                  CampoProduto(F, FItens),
              QStringLiteral("Validar Percentual"), MB_OK | MB_ICONERROR);
    Abort();
}

void TItensNotaEntrada::ValidarPercentualNaoNegativo(TField& F) {
    if (ValorDe(F) >= -0.0001) return;
    Perguntar(OnPergunta, QStringLiteral("Percentual não pode ser negativo.\r\n") + CampoProduto(F, FItens),
              QStringLiteral("Validar Percentual"), MB_OK | MB_ICONERROR);
    Abort();
}

void TItensNotaEntrada::ValidarValorMonetario(TField& F) {
    if (ValorDe(F) < -0.0001)
        throw uQD_Classes::EValidationError(QStringLiteral("Valor inválido. Não pode ser negativo"));
}

void TItensNotaEntrada::VerificarNCMCadastrado(TDataSet& Itens) {
    const auto oferecer = [this](const QString& NCM, const QString& Produto) {
        if (NCM.trimmed().isEmpty() || NCMCadastrado(NCM)) return;
        if (Perguntar(OnPergunta, QStringLiteral("NCM não cadastrado. Deseja cadastrá-lo agora?"),
                      QStringLiteral("Cadastro de NCM"), MB_YESNO | MB_ICONQUESTION) == IDYES &&
            OnCadastrarNCM)
            OnCadastrarNCM(NCM, Produto);
    };
    // The second cursor sees the posted rows: the row being typed is read
    // from the dataset itself, in place of its stored copy.
    const bool editando = EmEdicao(Itens);
    const TBookmark atual = Itens.State() == dsEdit ? Itens.GetBookmark() : TBookmark();
    if (editando) oferecer(Tx(Itens, "COD_NCM"), Tx(Itens, "ACODPRODUTO"));
    auto* cds = dynamic_cast<TClientDataSet*>(&Itens);
    if (!cds) return;
    TClientDataSet copia;
    copia.CloneCursor(*cds, true);
    for (copia.First(); !copia.Eof(); copia.Next()) {
        if (Itens.State() == dsEdit && copia.GetBookmark() == atual) continue;
        oferecer(Tx(copia, "COD_NCM"), Tx(copia, "ACODPRODUTO"));
    }
}

TCorItemNota TItensNotaEntrada::CorItem(TDataSet& I) {
    if (Tx(I, "ASTATUS") == QLatin1String("C")) return TCorItemNota::Cancelado;
    const QString cst = Tx(I, "CST"), cfop = Tx(I, "CFOP");
    if (cst.trimmed().isEmpty() || cfop.trimmed().isEmpty()) return TCorItemNota::Vermelha;
    if (cfop.startsWith(u'3') || cfop.startsWith(u'7')) return TCorItemNota::Inalterada;
    const bool situacaoST = NaLista(Situacao(cst), "10,60,70,30");
    return situacaoST != TCFOP::EhSubstituicaoTributaria(cfop) ? TCorItemNota::Vermelha : TCorItemNota::Preta;
}

QChar TItensNotaEntrada::FiltrarTeclaItem(const QString& Nome, QChar Tecla) const {
    const QString c = Nome.toUpper();
    const auto e = [&c](const char* n) { return c == QLatin1String(n); };
    if (e("AUNIDADE") || e("ACODBARRAS")) Tecla = Tecla.toUpper();
    if (e("AREFERENCIA")) {
        Tecla = Tecla.toUpper();
        const bool aceita = Tecla.unicode() < 32 || QStringLiteral(" -./@").contains(Tecla) ||
                            (Tecla >= u'0' && Tecla <= u'9') || (Tecla >= u'A' && Tecla <= u'Z');
        return aceita ? Tecla : QChar();
    }
    if (Tecla.unicode() < 32 || (Tecla >= u'0' && Tecla <= u'9')) return Tecla;
    if (e("ACODPRODUTO")) {
        const bool fixo = !FContexto.ReferenciaOuCodigo && !FContexto.UsarCodBarras && FContexto.QtdeDigCodProduto > 0;
        return fixo ? QChar() : Tecla.toUpper();
    }
    if (e("COD_NCM") || e("CST") || e("CST_A_NF") || e("CST_B_NF") || e("CST_IPI") || e("CST_PIS") ||
        e("CST_COFINS") || e("CFOP"))
        return QChar();
    return Tecla;
}

TColunasIdentificacao TItensNotaEntrada::ColunasIdentificacao() const {
    TColunasIdentificacao c;
    if (FContexto.QtdeDigCodProduto > 0 && !FContexto.ReferenciaOuCodigo && !FContexto.UsarCodBarras) {
        c.Referencia = c.CodigoBarras = false;
    } else if (FContexto.ReferenciaOuCodigo) {
        c.Codigo = c.CodigoBarras = false;
    } else if (FContexto.UsarCodBarras) {
        c.Codigo = c.Referencia = false;
    }
    return c;
}

// ---------------------------------------------------------------------------------------------------------------
namespace DadosNotaEntrada {

void DefinirCamposItens(TFieldDefs& Defs) { CamposLinhaNota::Definir(Defs, CamposLinhaNota::TTela::Entrada); }

void CriarCamposCalculadosItens(TDataSet& Itens) {
    Itens.AddField(QStringLiteral("NQTDE_TRANS"), ftFloat, 0, fkCalculated);
    Itens.AddField(QStringLiteral("NPRECO_TRANS"), CamposDataset::Dinheiro, CamposDataset::CasasDinheiro, fkCalculated);
    Itens.AddField(QStringLiteral("FATOR_RED"), ftFloat, 0, fkCalculated);
    Itens.AddField(QStringLiteral("CSOSN"), ftString, 4, fkCalculated);
    Itens.Aggregates().Add(QStringLiteral("QtdeItens"), QStringLiteral("SUM(NQTDE)"));
    Itens.Aggregates().Add(QStringLiteral("QtdeProdutos"), QStringLiteral("COUNT(acodproduto)"));
    Itens.SetAggregatesActive(true);
}

}  // namespace DadosNotaEntrada
