#include "uMotorFiscalNota.h"

#include "uMotorFiscalNotaCampos.h"

#include <DB.h>
#include <Dinheiro.h>
#include <MessageHook.h>
#include <System.h>
#include <dmConfigEmpresa.h>
#include <dmCFOPs.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmProdutosUnidades.h>
#include <dmRegioes.h>
#include <uAppCore.h>
#include <uAppCoreCFOP.h>
#include <uDescontos.h>
#include <uQD_Classes.h>
#include <uRegrasFiscais.h>

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace uMotorFiscalNota_impl {


// A reaction chained after the handler the field already had.
void AoMudar(TDataSet& D, const char* Nome, std::function<void()> Reacao) {
    TField& f = Campo(D, Nome);
    std::function<void(TField&)> antes = f.OnChange;
    f.OnChange = [antes = std::move(antes), Reacao = std::move(Reacao)](TField& Sender) {
        if (antes) antes(Sender);
        Reacao();
    };
}
void AoValidar(TDataSet& D, const char* Nome, std::function<void(TField&)> Checagem) {
    TField& f = Campo(D, Nome);
    std::function<void(TField&)> antes = f.OnValidate;
    f.OnValidate = [antes = std::move(antes), Checagem = std::move(Checagem)](TField& Sender) {
        if (antes) antes(Sender);
        Checagem(Sender);
    };
}

double ValorDe(TField& F) { return F.IsNull() ? 0 : F.AsFloat(); }

// Back to the line the user was on; a note without lines has none (its
// bookmark is not valid, and going to it raised "Record not found").
void VoltarMarca(TDataSet& Itens, const TBookmark& Marca) {
    if (Itens.BookmarkValid(Marca)) Itens.GotoBookmark(Marca);
}

// The last regular NF-e purchase of a product (the retained-ST values of a
// CST 60 line), newest entry first; the company's own, as the product is.
IConsultaPtr UltimaCompra(const QString& Produto, const QString& Empresa) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral(
        "select first 1 ni.vr_base_icms, ni.npercicms, ni.vr_base_icms_st, ni.perc_icms_st, ni.nqtde "
        "from notas n inner join tipos_nota tn on (n.tipo_nota_id = tn.id) "
        "inner join notas_items ni on (n.id = ni.nota_id) "
        "where n.tipo = 'E' and n.modelo = '55' and n.astatus in ('E', 'T') and tn.atipo in ('02') "
        "and ni.acodproduto = :acodproduto and n.acodempresa = :acodempresa order by n.dentsaid desc"));
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(Produto);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    q->Open();
    return q;
}

}  // namespace uMotorFiscalNota_impl

using namespace uMotorFiscalNota_impl;
using namespace RegrasFiscais;

// ---------------------------------------------------------------------------------------------------------------
TParametrosFiscais TParametrosFiscais::DaEmpresaAtual() {
    TParametrosFiscais p;
    p.LerEmpresaAtual();
    if (EmpresaAtual) p.EquiparadaIndustria = EmpresaAtual->GetEquiparadaIndustria();
    if (Config) {
        p.SubstitutoTributario = Config->GetSubstituidoTributario();
        p.MetodoArred = Config->GetMetodoArred();
        p.CodCliente = Config->GetCodCliente();
        p.AliqBaseIBSUF = Config->GetAliqBaseIBSUF();
        p.AliqBaseCBS = Config->GetAliqBaseCBS();
        p.UsarCSTCadProduto = Config->GetUsarCSTCadProduto();
    } else {
        p.UFEmpresa = DadosEmpresaAtual().UF;
    }
    return p;
}

// ---------------------------------------------------------------------------------------------------------------
TMotorFiscalNota::TMotorFiscalNota(TDataSet& Dados, TDataSet& Itens, TParametrosFiscais Parametros)
    : FDados(Dados), FItens(Itens), FParametros(std::move(Parametros)) {}

TMotorFiscalNota::~TMotorFiscalNota() = default;

void TMotorFiscalNota::SetParticipante(const TParticipanteFiscal& Value) {
    if (Value.TipoICMS < 1 || Value.TipoICMS > 3)
        throw uQD_Classes::EValidationError(QStringLiteral("TipoICMS inválido: %1").arg(Value.TipoICMS));
    FParticipante = Value;
}

void TMotorFiscalNota::SetPadraoIBSCBS(const QString& CST, const QString& ClassTrib) {
    FPadraoCSTIBSCBS = CST;
    FPadraoClassTribIBSCBS = ClassTrib;
}

Currency TMotorFiscalNota::T(Currency Valor) { return TruncarDinheiro(Valor, 2); }
Currency TMotorFiscalNota::N(Currency Valor) { return ArredondarDinheiroABNT(Valor, 2); }
Currency TMotorFiscalNota::R(Currency Valor) const { return FParametros.MetodoCalcVrICMS == 1 ? T(Valor) : N(Valor); }
Currency TMotorFiscalNota::A(Currency Valor) const { return ArredondarDinheiroABNT(Valor, 2); }

namespace uMotorFiscalNota_impl {
TRegraDinheiro RegraR(int MetodoCalcVrICMS) {
    return MetodoCalcVrICMS == 1 ? TRegraDinheiro::Truncar : TRegraDinheiro::ABNT;
}
void ValidarCampoPercentual(TField& F) { TMotorFiscalNota::ValidarPercentual(ValorDe(F)); }
}  // namespace uMotorFiscalNota_impl

// ---------------------------------------------------------------------------------------------------------------
// The reactions: what writing each column runs.
void TMotorFiscalNota::Ligar() {
    LigarRegistros();
    LigarQuantidadeEPreco();
    LigarDescontoEPartes();
    LigarICMS();
    LigarIPIEContribuicoes();
    LigarInterestadualEImportacao();
    LigarPartesDigitadas();
    LigarValoresNota();
    DesativarEventosCabecalho(false);
}

// Automatic calculation on, and not the defaults of a new line being set.
bool TMotorFiscalNota::AutoNovo() const { return FCalcAuto && !FNovoItem; }

// The bases a line's value, rate or margin enters (each works only with
// automatic calculation on).
void TMotorFiscalNota::AtualizarBasesDoValorICMS() {
    AtualizarBasesICMS();
    AtualizarBaseFCP();
    AtualizarBaseICMSInter();
}

// A new line starts from its defaults; a new note from no header share.
void TMotorFiscalNota::LigarRegistros() {
    TDataSet& I = FItens;
    Encadear(I.OnNewRecord, [this] { IniciarItem(); });
    // A new note follows no value typed on the one before.
    Encadear(FDados.OnNewRecord, [this] {
        for (bool& r : FRateadoDoCabecalho) r = false;
    });
    Encadear(I.OnCalcFields, [this] { CalcularCamposItem(); });
}

void TMotorFiscalNota::LigarQuantidadeEPreco() {
    TDataSet& I = FItens;
    // Quantity and price.
    AoValidar(I, "nqtde", [](TField& F) {
        if (ValorDe(F) < -0.0001)
            throw uAppCore::EValidationError(QStringLiteral("Quantidade inválida. Deve ser maior ou igual a zero"));
    });
    AoValidar(I, "npreco", [](TField& F) {
        if (ValorDe(F) < -0.0001)
            throw uAppCore::EValidationError(QStringLiteral("Valor unitário inválida. Deve ser maior ou igual a zero"));
    });
    for (const char* c : {"nqtde", "npreco"})
        AoMudar(I, c, [this] {
            if (!FNovoItem) AtualizarSubtotal();
        });
    AoMudar(I, "aunidade", [this] { UnidadeAlterada(); });
    AoValidar(I, "aunidade", [this](TField& F) {
        if (Tx(FDados, "ATIPO") != QLatin1String("02") || F.AsString().trimmed().isEmpty()) return;
        TProdutosUnidades unidades;
        const QString produto = Tx(FItens, "acodproduto");
        if (!unidades.Localizar(produto, F.AsString()))
            throw uAppCore::EValidationError(QStringLiteral("Unidade de medida (%1) inválida ou não cadastrada, produto: %2")
                                                 .arg(F.AsString(), produto));
    });
}

void TMotorFiscalNota::LigarDescontoEPartes() {
    TDataSet& I = FItens;
    // Discount and the shares of the note's values.
    AoValidar(I, "npercdesc", ValidarCampoPercentual);
    AoMudar(I, "npercdesc", [this] {
        if (FNovoItem || FGuardaDesconto) return;
        TLevantar g(FGuardaDesconto);
        if (FCalcAuto)
            DefVr(FItens, "vr_desc",
                  TDescontoFactory::CriarDesconto(FParametros.MetodoArred)
                      ->CalcularDesconto(Nr(FItens, "nqtde"), Vr(FItens, "npreco"), Nr(FItens, "npercdesc")));
        AtualizarValorLiquido();
    });
    AoMudar(I, "vr_desc", [this] {
        if (FNovoItem || FGuardaDesconto) return;
        TLevantar g(FGuardaDesconto);
        if (FCalcAuto) {
            const Currency s = Vr(FItens, "ncalcsubtotal");
            DefNr(FItens, "npercdesc", Zero(s) ? 0 : Percentual(Vr(FItens, "vr_desc"), s));
        }
        AtualizarValorLiquido();
    });
    AoValidar(I, "nvalordesc", [](TField& F) {
        if (ValorDe(F) < -0.0001)
            throw uAppCore::EValidationError(QStringLiteral("O valor do desconto deve ser maior ou igual a zero."));
    });
    struct TPar {
        const char* Percentual;
        const char* Valor;
        bool TMotorFiscalNota::*Guarda;
        int Casas;
    };
    const TPar pares[] = {
        {"npercfrete", "vr_frete", &TMotorFiscalNota::FGuardaFrete, 2},
        {"npercseguro", "vr_seguro", &TMotorFiscalNota::FGuardaSeguro, 2},
        {"npercdespesas", "vr_despesas", &TMotorFiscalNota::FGuardaDespesas, 2},
        {"nperccustoadic", "vr_custo_adic", &TMotorFiscalNota::FGuardaCustoAdic, 4},
        {"nperccustoadicfrete", "vr_custo_adic_frete", &TMotorFiscalNota::FGuardaCustoAdicFrete, 4},
    };
    for (const TPar& p : pares)
        AoMudar(I, p.Percentual, [this, p] {
            if (FNovoItem || this->*p.Guarda) return;
            TLevantar g(this->*p.Guarda);
            if (FCalcAuto)
                DefVr(FItens, p.Valor,
                      AplicarPercentual(Vr(FItens, "ncalcsubtotal"), Nr(FItens, p.Percentual), TRegraDinheiro::Truncar));
            AtualizarValorLiquido();
        });
    // A value rewrites its percentage as its share of the line's subtotal.
    const auto percentualDoValor = [this](const TPar& p) {
        TLevantar g(this->*p.Guarda);
        const Currency s = Vr(FItens, "ncalcsubtotal");
        double perc = Zero(s) ? 0 : Percentual(Vr(FItens, p.Valor), s);
        if (p.Casas == 4) perc = std::round(perc * 10000) / 10000;
        DefNr(FItens, p.Percentual, perc);
    };
    // The IPI first: the ST base takes it.
    const auto basesDoValor = [this] {
        AtualizarBaseIPI();
        if (FCalcAuto) CalcularIPI();
        AtualizarBasesDoValorICMS();
    };
    AoMudar(I, "vr_frete", [this, p = pares[0], percentualDoValor, basesDoValor] {
        if (!FCalcAuto || FNovoItem) return;
        basesDoValor();
        CalcularIBSCBS();
        percentualDoValor(p);
    });
    AoMudar(I, "vr_seguro", [this, p = pares[1], percentualDoValor, basesDoValor] {
        if (FNovoItem) return;
        basesDoValor();
        percentualDoValor(p);
        CalcularIBSCBS();
    });
    AoMudar(I, "vr_despesas", [this, p = pares[2], percentualDoValor, basesDoValor] {
        if (FNovoItem) return;
        basesDoValor();
        percentualDoValor(p);
    });
    for (int k : {3, 4})
        AoMudar(I, pares[k].Valor, [this, p = pares[k], percentualDoValor] {
            if (!FNovoItem) percentualDoValor(p);
        });
}

void TMotorFiscalNota::LigarICMS() {
    TDataSet& I = FItens;
    // ICMS and its chain.
    AoValidar(I, "cst", [this](TField& F) {
        const QString cst = F.AsString().trimmed();
        if (!cst.isEmpty() && !CSTValido(cst))
            throw uAppCore::EValidationError(
                QStringLiteral("CST (%1) inválido, Produto: %2").arg(F.AsString(), Tx(FItens, "acodproduto")));
    });
    AoMudar(I, "cst", [this] { CSTAlterado(); });
    AoMudar(I, "cfop", [this] { CFOPAlterado(); });
    AoValidar(I, "mva", [](TField& F) {
        if (ValorDe(F) < -0.0001)
            throw uAppCore::EValidationError(
                QStringLiteral("O MVA(Margem do Valor Agregado) é um percentual, e portanto não pode ser negativo"));
    });
    AoValidar(I, "nfator_red", [](TField& F) {
        const double v = ValorDe(F);
        if (v < 0 || v > 1)
            throw uAppCore::EValidationError(QStringLiteral("O fator de redução deve ser um número entre 0 e 1, sendo "
                                                            "que 1 significa que não há redução da base de cálculo"));
    });
    for (const char* c : {"mva", "nfator_red", "tipoproduto"})
        AoMudar(I, c, [this] {
            if (AutoNovo()) AtualizarBasesDoValorICMS();
        });
    // A base written while the bases are being rewritten waits for the
    // others: the ST over the own ICMS is computed once, against both new
    // bases (computed against a stale one it went negative and was refused).
    for (const char* c : {"vr_base_icms", "vr_base_icms_st", "perc_icms_efet"})
        AoMudar(I, c, [this] {
            if (AutoNovo() && !FEmBasesICMS) CalcularICMSEContribuicoes();
        });
    // Interstate the two rates adjust the margin, so the ST bases follow them.
    for (const char* c : {"npercicms", "perc_icms_st"})
        AoMudar(I, c, [this] {
            if (!AutoNovo() || FEmBasesICMS) return;
            if (Interestadual() && SituacaoComST(Situacao(Tx(FItens, "cst")))) {
                AtualizarBasesICMS();
                AtualizarBaseFCP();
            } else {
                CalcularICMSEContribuicoes();
            }
        });
    for (const char* c : {"npercicms", "npercipi", "perc_pis", "perc_cofins", "perc_fcp_st", "perc_fcp_st_ret",
                          "perc_st", "perc_base_red_efet", "perc_icms_efet", "perc_icms_st", "perc_ipi_devolucao",
                          "perc_fcp", "perc_fcp_uf_dest", "perc_icms_uf_dest", "perc_icms_inter"})
        AoValidar(I, c, ValidarCampoPercentual);
}

// The IPI, PIS and COFINS, the NCM, and the values that may not be negative.
void TMotorFiscalNota::LigarIPIEContribuicoes() {
    TDataSet& I = FItens;
    AoMudar(I, "npercipi", [this] {
        if (!AutoNovo()) return;
        CalcularIPI();
        AtualizarBasesDoValorICMS();
    });
    AoMudar(I, "VrLiquido", [this] {
        if (!AutoNovo()) return;
        CalcularIPI();
        AtualizarBasesICMS();
        AtualizarBasePIS();
        AtualizarBaseCOFINS();
        CalcularIPIDevolucao();
        AtualizarBaseFCP();
        AtualizarBaseICMSInter();
        CalcularIBSCBS();
    });
    AoMudar(I, "vr_liq", [this] {
        if (!FNovoItem) CalcularTributosAproximados();
        CalcularIBSCBS();
    });
    AoMudar(I, "cst_pis", [this] {
        if (!FNovoItem) AtualizarBasePIS();
    });
    AoMudar(I, "cst_cofins", [this] {
        if (!FNovoItem) AtualizarBaseCOFINS();
    });
    AoMudar(I, "cst_ipi", [this] {
        if (!FNovoItem) AtualizarBaseIPI();
    });
    // An import line's ICMS base carries its PIS and COFINS (the ones the
    // ICMS itself moves come back to it on its next recomputation).
    for (const char* c : {"vr_pis", "vr_cofins"})
        AoMudar(I, c, [this] {
            if (AutoNovo() && !FEmICMS && BaseICMSComContribuicoes()) AtualizarBasesICMS();
        });
    AoMudar(I, "vr_base_pis", [this] {
        if (!FNovoItem) CalcularPIS();
    });
    AoMudar(I, "vr_base_cofins", [this] {
        if (!FNovoItem) CalcularCOFINS();
    });
    AoMudar(I, "cod_ncm", [this] {
        if (!(FCarregandoDocumento && !FNovoItem)) CarregarAliquotasIBPT();
        NCMAlterado();
    });
    for (const char* c : {"nvaloricms", "nvalorliquido", "nvr_comissao_vend", "nprecocompra", "nprecocusto",
                          "nvaloripi", "VrLiquido", "vr_base_icms", "vr_icms", "vr_frete", "vr_seguro", "vr_despesas",
                          "vr_base_icms_st", "vr_desc", "vr_base_pis", "vr_pis", "vr_base_cofins", "vr_cofins", "vr_liq",
                          "vr_base_ii", "vr_desp_adu", "vr_ii", "vr_iof", "vr_base_fcp", "vr_fcp", "vr_base_fcp_st",
                          "vr_fcp_st", "vr_base_fcp_st_ret", "vr_fcp_st_ret", "vr_base_efet", "vr_icms_efet",
                          "vr_icms_substituto", "vr_base_icms_uf_dest", "vr_icms_uf_dest", "vr_base_fcp_uf_dest",
                          "vr_fcp_uf_dest"})
        AoValidar(I, c, [](TField& F) {
            if (ValorDe(F) < -0.0001)
                throw uAppCore::EValidationError(QStringLiteral("Valor inválido. Não pode ser negativo"));
        });
}

void TMotorFiscalNota::LigarInterestadualEImportacao() {
    TDataSet& I = FItens;
    // Interstate ICMS, FCP, retained ST, IBS and CBS.
    AoMudar(I, "cst_ibs_cbs", [this] { CalcularIBSCBS(); });
    AoMudar(I, "perc_base_red_efet", [this] {
        if (AutoNovo()) AtualizarBasesICMS();
    });
    AoMudar(I, "perc_pis", [this] {
        if (AutoNovo()) CalcularPIS();
    });
    AoMudar(I, "perc_cofins", [this] {
        if (AutoNovo()) CalcularCOFINS();
    });
    for (const char* c : {"perc_fcp", "vr_base_fcp", "vr_base_fcp_st"})
        AoMudar(I, c, [this] {
            if (!AutoNovo() || FEmBaseFCP) return;
            CalcularFCP();
            CalcularDIFAL();
        });
    for (const char* c : {"perc_fcp_st", "perc_fcp_st_ret", "perc_fcp_uf_dest", "vr_base_fcp_st_ret",
                          "vr_base_fcp_uf_dest"})
        AoMudar(I, c, [this] {
            if (AutoNovo() && !FEmBaseFCP) CalcularFCP();
        });
    // The rates move a base dupla state's grossed-up base too.
    for (const char* c : {"perc_icms_inter", "perc_icms_uf_dest"})
        AoMudar(I, c, [this] {
            if (!AutoNovo()) return;
            AtualizarBaseFCP();
            AtualizarBaseICMSInter();
            CalcularDIFAL();
        });
    AoMudar(I, "vr_base_icms_uf_dest", [this] {
        if (AutoNovo() && !FEmBaseICMSInter) CalcularDIFAL();
    });
    AoMudar(I, "perc_ipi_devolucao", [this] {
        if (AutoNovo()) CalcularIPIDevolucao();
    });
    for (const char* c : {"perc_st", "vr_base_icms_st_ret"})
        AoMudar(I, c, [this] {
            if (AutoNovo()) CalcularICMSSTRetido();
        });
    for (const char* c : {"vr_fcp", "vr_fcp_uf_dest", "vr_icms_uf_dest"}) AoMudar(I, c, [this] { CalcularIBSCBS(); });
    for (const char* c : {"vr_desp_adu", "vr_iof", "vr_ii"})
        AoMudar(I, c, [this, ii = QLatin1String(c) == QLatin1String("vr_ii")] {
            if (FNovoItem) return;
            if (ii && FCalcAuto) {
                AtualizarBaseIPI();
                CalcularIPI();
            }
            AtualizarBasesICMS();
            if (ii && OnImpostoImportacaoAlterado) OnImpostoImportacaoAlterado();
            AtualizarBaseFCP();
            AtualizarBaseICMSInter();
        });
}

void TMotorFiscalNota::LigarPartesDigitadas() {
    TDataSet& I = FItens;
    // A share typed on a line (or through its percentage) is the line's own:
    // the header's value no longer follows the lines.
    {
        const std::pair<const char*, TTipoRateio> partes[] = {
            {"vr_frete", TTipoRateio::Frete},
            {"vr_despesas", TTipoRateio::Despesas},
            {"vr_seguro", TTipoRateio::Seguro},
            {"vr_desc", TTipoRateio::Desconto},
            {"vr_custo_adic", TTipoRateio::CustoAdicional},
            {"vr_custo_adic_frete", TTipoRateio::CustoAdicionalFrete}};
        // A discount rate typed (or copied from an order) is the line's own too.
        // Not the rate a new subtotal applies again, nor a product's fill.
        AoMudar(I, "npercdesc", [this] {
            if (!FRateando && !FNovoItem && !FGuardaDesconto && !FReaplicandoDesconto && !FPreenchendoItem)
                FRateadoDoCabecalho[int(TTipoRateio::Desconto)] = false;
        });
        for (const auto& [coluna, tipo] : partes)
            AoMudar(I, coluna, [this, tipo = tipo] {
                // A new line's zeros and the discount a price change carries
                // by the line's rate are no typed share.
                if (FRateando || FNovoItem || (tipo == TTipoRateio::Desconto && FGuardaDesconto)) return;
                FRateadoDoCabecalho[int(tipo)] = false;
            });
    }
}

void TMotorFiscalNota::LigarValoresNota() {
    // The note's values.
    AoValidar(FDados, "NVALORDESC", [this](TField& F) {
        if (FCarregandoDocumento) return;
        if (!F.IsNull() && F.AsCurrency() > ObterValorTotal())
            throw uAppCore::EValidationError(QStringLiteral("Desconto inválido"));
    });
}

void TMotorFiscalNota::DesativarEventosCabecalho(bool Desativar) {
    TDataSet& D = FDados;
    const auto ratear = [this](TTipoRateio Tipo, const char* Coluna, bool SoAuto) {
        return [this, Tipo, Coluna, SoAuto](TField&) {
            if (!FCarregandoDocumento) {
                FRateadoDoCabecalho[int(Tipo)] = true;
                FValorDoCabecalho[int(Tipo)] = Vr(FDados, Coluna);
            }
            if (!SoAuto || FCalcAuto) Ratear(Tipo, Vr(FDados, Coluna));
        };
    };
    const struct {
        const char* Coluna;
        std::function<void(TField&)> Reacao;
    } reacoes[] = {
        {"VALOR_FRETE", ratear(TTipoRateio::Frete, "VALOR_FRETE", true)},
        {"VALOR_SEGURO", ratear(TTipoRateio::Seguro, "VALOR_SEGURO", true)},
        {"OUTRAS_DESPESAS", ratear(TTipoRateio::Despesas, "OUTRAS_DESPESAS", true)},
        {"NVALORDESC",
         [this](TField&) {
             if (!FCarregandoDocumento) {
                 FRateadoDoCabecalho[int(TTipoRateio::Desconto)] = true;
                 FValorDoCabecalho[int(TTipoRateio::Desconto)] = Vr(FDados, "NVALORDESC");
             }
             if (FCalcAuto) Ratear(TTipoRateio::Desconto, Vr(FDados, "NVALORDESC"));
             AtualizarPercentualDesconto();
         }},
        {"NTOTDESCIT",
         [this](TField&) {
             FRateadoDoCabecalho[int(TTipoRateio::Desconto)] = false;
             if (FCalcAuto) Ratear(TTipoRateio::Desconto, Vr(FDados, "NTOTDESCIT"));
             AtualizarPercentualDesconto();
         }},
        {"VALOR_IPI",
         [this](TField&) {
             if (FCalcAuto) AtualizarTotais();
         }},
        {"VR_II",
         [this](TField&) {
             if (FItens.Active() && !FItens.IsEmpty()) CalcularIBSCBS();
             AtualizarTotais();
         }},
        {"VR_CUSTO_ADIC", ratear(TTipoRateio::CustoAdicional, "VR_CUSTO_ADIC", false)},
        {"VR_CUSTO_ADIC_FRETE", ratear(TTipoRateio::CustoAdicionalFrete, "VR_CUSTO_ADIC_FRETE", false)},
    };
    for (const auto& r : reacoes) Campo(D, r.Coluna).OnChange = Desativar ? std::function<void(TField&)>() : r.Reacao;
    FEventosCabecalhoDesativados = Desativar;
}

// ---------------------------------------------------------------------------------------------------------------
// Line values.
void TMotorFiscalNota::IniciarItem() {
    TDataSet& I = FItens;
    DefTx(I, "acodempresa", FParametros.CodEmpresa);
    Campo(I, "item_id").SetAsInteger(I.RecordCount() + 1);
    DefTx(I, "astatus", QStringLiteral("E"));
    TLevantar novo(FNovoItem);
    DefNr(I, "nfator_red", 1);
    Zerar(I, {"nvr_comissao_vend", "nprecocompra"});
    DefTx(I, "cfop_calc_icms_inter", QStringLiteral("F"));
    Campo(I, "cfop").SetValue(Campo(FDados, "CFOP").Value());
    Zerar(I, {"nvaloripi",          "vr_frete",           "vr_desc",           "npercfrete",        "vr_seguro",
              "npercseguro",        "vr_despesas",        "npercdespesas",     "mva",               "vr_base_icms",
              "vr_base_icms_st",    "vr_base_outras_icms", "vr_base_isentas_icms", "vr_base_nao_trib_icms",
              "perc_pis",           "perc_cofins",        "vr_base_pis",       "vr_pis",            "vr_base_cofins",
              "vr_cofins",          "vr_base_ipi",        "vr_ipi",            "vr_ipi_devolucao",  "vr_liq",
              "nvr_comissao_corr",  "vr_base_ii",         "vr_desp_adu",       "vr_ii",             "vr_iof",
              "vr_custo_adic",      "nperccustoadic",     "vr_custo_adic_frete", "nperccustoadicfrete", "vr_base_fcp",
              "vr_fcp",             "vr_base_fcp_st",     "vr_fcp_st",         "vr_base_fcp_st_ret", "vr_fcp_st_ret",
              "perc_fcp_st_ret",    "perc_fcp_st",        "perc_fcp",          "perc_st",           "perc_base_red_efet",
              "vr_base_efet",       "perc_icms_efet",     "vr_icms_efet",      "vr_icms_substituto", "vr_base_icms_uf_dest",
              "perc_icms_uf_dest",  "perc_icms_inter",    "vr_icms_uf_dest",   "vr_base_fcp_uf_dest", "perc_fcp_uf_dest",
              "vr_fcp_uf_dest",     "vr_base_is",         "perc_is",           "vr_is",             "vr_base_ibs_cbs",
              "perc_ibs_uf",        "vr_ibs_uf",          "perc_ibs_mun",      "vr_ibs_mun",        "perc_cbs",
              "vr_cbs"});
    DefTx(I, "ind_doacao", QStringLiteral("F"));
}

Currency TMotorFiscalNota::CalcularSubtotal() {
    const double qtde = Nr(FItens, "nqtde");
    const Currency preco = Vr(FItens, "npreco");
    if (Tx(FDados, "FIN_NFE") != QLatin1String("1"))
        return AplicarTaxa(preco, qtde <= 0.0001 ? 1 : qtde, TRegraDinheiro::ABNT, 4);
    return AplicarTaxa(preco, qtde,
                       FParametros.MetodoArred == QLatin1String("T") ? TRegraDinheiro::Truncar : TRegraDinheiro::ABNT);
}

Currency TMotorFiscalNota::CalcularDescontoItem() { return T(Vr(FItens, "vr_desc")); }

Currency TMotorFiscalNota::CalcularValorLiquido() { return CalcularSubtotal() - CalcularDescontoItem(); }

void TMotorFiscalNota::AtualizarSubtotal() {
    DefVr(FItens, "ncalcsubtotal", CalcularSubtotal());
    // The line's discount percentage applies again to the new subtotal.
    TField& perc = Campo(FItens, "npercdesc");
    TLevantar g(FReaplicandoDesconto);
    if (perc.OnChange) perc.OnChange(perc);
}

void TMotorFiscalNota::AtualizarValorLiquido() {
    const Currency desconto = CalcularDescontoItem();
    const Currency liquido = CalcularSubtotal() - desconto;
    DefVr(FItens, "VrLiquido", liquido);
    DefVr(FItens, "vr_liq", liquido);
    DefVr(FItens, "nvalordesc", desconto);
    if (!FCalcAuto) return;
    AtualizarBaseIPI();
    CalcularIPI();
    AtualizarBasesICMS();
    AtualizarBasePIS();
    AtualizarBaseCOFINS();
    AtualizarBaseFCP();
    AtualizarBaseICMSInter();
    CalcularIBSCBS();
}

void TMotorFiscalNota::CalcularCamposItem() {
    TDataSet& I = FItens;
    DefNr(I, "fator_red", TruncarDinheiro(Currency((1 - Nr(I, "nfator_red")) * 100), 2).ToDouble());
    const QString cst = Tx(I, "cst");
    if (FParametros.CRT == QLatin1String("1") && cst.size() >= 3)
        DefTx(I, "CSOSN", CSOSN(cst, FParametros.Simples(), true));
    const bool importado = !OrigemNacionalIBPT(Origem(cst));
    DefNr(I, "AliqTrib", Nr(I, "aliq_est") + Nr(I, "aliq_mun") + Nr(I, importado ? "aliq_imp_fed" : "aliq_nac_fed"));
    const double fator = Nr(I, "nunid_trans");
    if (std::fabs(fator) <= 0.0000001) {
        DefVr(I, "npreco_trans", Currency());
    } else {
        DefVr(I, "npreco_trans", DividirPorTaxa(Vr(I, "npreco"), fator, TRegraDinheiro::ABNT, 4));
        DefNr(I, "nqtde_trans", fator * Nr(I, "nqtde"));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Totals and apportionment.
TSomaItens TMotorFiscalNota::SomarItens(bool ComST60Tributado) {
    TSomaItens s;
    TDataSet& I = FItens;
    if (!I.Active()) return s;
    I.CheckBrowseMode();
    const TBookmark marca = I.GetBookmark();
    I.DisableControls();
    try {
        for (I.First(); !I.Eof(); I.Next()) {
            if (ComST60Tributado && Tx(I, "cst").mid(1, 2) == QLatin1String("60")) {
                I.Edit();
                DefTx(I, "cst", QStringLiteral("000"));
                DefNr(I, "npercicms", TRegioes::ObterICMSVenda(Tx(FDados, "AUF")));
                DefNr(I, "perc_icms_st", 0);
            }
            const bool servico = Tx(I, "tipoproduto") == QLatin1String("3");
            s.Desconto += Vr(I, "vr_desc");
            s.ImpFed += Vr(I, "vr_imp_fed");
            s.ImpEst += Vr(I, "vr_imp_est");
            s.ImpMun += Vr(I, "vr_imp_mun");
            if (servico) {
                const Currency sub = Vr(I, "ncalcsubtotal");
                s.BaseISS += sub;
                s.ValorISS += AplicarPercentual(sub, Nr(I, "niss"), TRegraDinheiro::ABNT, 4);
            } else {
                s.BaseICMS += Vr(I, "vr_base_icms");
                s.ValorICMS += Vr(I, "vr_icms");
                s.BaseICMSST += Vr(I, "vr_base_icms_st");
                s.ValorICMSST += Vr(I, "vr_icms_st");
                s.BaseFCP += Vr(I, "vr_base_fcp");
                s.ValorFCP += Vr(I, "vr_fcp");
                s.BaseFCPST += Vr(I, "vr_base_fcp_st");
                s.ValorFCPST += Vr(I, "vr_fcp_st");
                s.BaseFCPSTRet += Vr(I, "vr_base_fcp_st_ret");
                s.ValorFCPSTRet += Vr(I, "vr_fcp_st_ret");
                s.BaseOutras += Vr(I, "vr_base_outras_icms");
                s.BaseIsentas += Vr(I, "vr_base_isentas_icms");
                s.BaseNaoTrib += Vr(I, "vr_base_nao_trib_icms");
                s.BaseIPI += Vr(I, "vr_base_ipi");
                s.TotalMercadorias += Vr(I, "ncalcsubtotal");
                s.Frete += Vr(I, "vr_frete");
                s.Despesas += Vr(I, "vr_despesas");
                s.Seguro += Vr(I, "vr_seguro");
                s.ValorIPI += Vr(I, "nvaloripi");
                s.IPIDevolucao += Vr(I, "vr_ipi_devolucao");
                s.ValorII += Vr(I, "vr_ii");
                s.BaseICMSUFDest += Vr(I, "vr_base_icms_uf_dest");
                s.ValorICMSUFDest += Vr(I, "vr_icms_uf_dest");
                s.BaseFCPUFDest += Vr(I, "vr_base_fcp_uf_dest");
                s.ValorFCPUFDest += Vr(I, "vr_fcp_uf_dest");
                s.ValorPIS += Vr(I, "vr_pis");
                s.ValorCOFINS += Vr(I, "vr_cofins");
                s.BaseIBSCBS += Vr(I, "vr_base_ibs_cbs");
                s.ValorIBSUF += Vr(I, "vr_ibs_uf");
                s.ValorIBSMun += Vr(I, "vr_ibs_mun");
                s.ValorCBS += Vr(I, "vr_cbs");
            }
            if (I.State() == dsEdit) I.Cancel();
        }
    } catch (...) {
        if (I.State() == dsEdit) I.Cancel();
        if (OnDepoisTotais) OnDepoisTotais();
        VoltarMarca(I, marca);
        I.EnableControls();
        throw;
    }
    if (OnDepoisTotais) OnDepoisTotais();
    VoltarMarca(I, marca);
    I.EnableControls();
    return s;
}

void TMotorFiscalNota::AtualizarTotais() {
    // With no line left the header's values go to zero with the sums: the
    // next lines take no value typed before.
    if (FItens.Active() && FItens.State() == dsBrowse && FItens.IsEmpty())
        for (bool& r : FRateadoDoCabecalho) r = false;
    if (!FRateando && !FRatearDeNovo && !FCarregandoDocumento && FCalcAuto) RatearCabecalhoDeNovo();
    TDataSet& D = FDados;
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
    if (OnLog) OnLog(QStringLiteral("Atualizando totais: Calculando nota..."));
    const TSomaItens s = SomarItens(false);
    DesativarEventosCabecalho(true);
    const auto concluir = [this] {
        DesativarEventosCabecalho(false);
        if (OnLog) OnLog(QStringLiteral("Atualizando totais: Calculado com sucesso"));
        if (OnDepoisTotais) OnDepoisTotais();
        AtualizarPercentualDesconto();
    };
    try {
        DefVr(D, "BASE_ICMS_NORMAL", s.BaseICMS);
        DefVr(D, "VR_ICMS_NORMAL", s.ValorICMS);
        DefVr(D, "BASE_ICMS_SUBST", s.BaseICMSST);
        DefVr(D, "VR_ICMS_SUBST", s.ValorICMSST);
        DefVr(D, "VR_BASE_FCP", s.BaseFCP);
        DefVr(D, "VR_FCP", s.ValorFCP);
        DefVr(D, "VR_BASE_FCP_ST", s.BaseFCPST);
        DefVr(D, "VR_FCP_ST", s.ValorFCPST);
        DefVr(D, "VR_BASE_FCP_ST_RET", s.BaseFCPSTRet);
        DefVr(D, "VR_FCP_ST_RET", s.ValorFCPSTRet);
        Zerar(D, {"BASE_CALC_2", "VR_ICMS_2", "BASE_CALC_3", "VR_ICMS_3", "BASE_REDUCAO"});
        DefVr(D, "BASE_OUTRAS", s.BaseOutras);
        DefVr(D, "BASE_ISENTAS", s.BaseIsentas);
        DefVr(D, "BASE_NAO_TRIB_ICMS", s.BaseNaoTrib);
        DefVr(D, "BASE_IPI", s.BaseIPI);
        DefVr(D, "BASE_ISS", s.BaseISS);
        DefVr(D, "VR_ISS", s.ValorISS);
        DefVr(D, "NTOTAL", s.TotalMercadorias);
        DefVr(D, "NVALORDESC", s.Desconto);
        DefVr(D, "VALOR_FRETE", s.Frete);
        DefVr(D, "OUTRAS_DESPESAS", s.Despesas);
        DefVr(D, "VALOR_SEGURO", s.Seguro);
        DefVr(D, "VALOR_IPI", s.ValorIPI);
        DefVr(D, "VR_IPI_DEVOLUCAO", s.IPIDevolucao);
        DefVr(D, "VR_II", s.ValorII);
        DefVr(D, "VR_TOT_IMP_FED", s.ImpFed);
        DefVr(D, "VR_TOT_IMP_EST", s.ImpEst);
        DefVr(D, "VR_TOT_IMP_MUN", s.ImpMun);
        DefVr(D, "VR_TOT_IMP", s.ImpFed + s.ImpEst + s.ImpMun);
        DefVr(D, "VR_BASE_ICMS_UF_DEST", s.BaseICMSUFDest);
        DefVr(D, "VR_ICMS_UF_DEST", s.ValorICMSUFDest);
        DefVr(D, "VR_BASE_FCP_UF_DEST", s.BaseFCPUFDest);
        DefVr(D, "VR_FCP_UF_DEST", s.ValorFCPUFDest);
        DefVr(D, "VR_PIS", s.ValorPIS);
        DefVr(D, "VR_COFINS", s.ValorCOFINS);
        DefVr(D, "VR_BASE_IBS_CBS", s.BaseIBSCBS);
        DefVr(D, "VR_IBS_UF", s.ValorIBSUF);
        DefVr(D, "VR_IBS_MUN", s.ValorIBSMun);
        DefVr(D, "VR_CBS", s.ValorCBS);
        if (Em(Tx(D, "FIN_NFE"), {"1", "4"})) DefVr(D, "VALOR_CONTABIL", CalcularValorContabil());
    } catch (...) {
        concluir();
        throw;
    }
    concluir();
}

Currency TMotorFiscalNota::CalcularValorContabil() {
    TDataSet& D = FDados;
    return T(Vr(D, "NTOTAL") + Vr(D, "VR_ICMS_SUBST") + Vr(D, "VALOR_FRETE") + Vr(D, "OUTRAS_DESPESAS") +
             Vr(D, "VALOR_IPI") + Vr(D, "VR_IPI_DEVOLUCAO") + Vr(D, "BASE_ISS") - Vr(D, "NVALORDESC") +
             Vr(D, "VALOR_SEGURO") + Vr(D, "VALOR_AGREGADO") - Vr(D, "NVRDESCSUFRAMA") + Vr(D, "VR_FCP_ST"));
}

Currency TMotorFiscalNota::ObterValorTotal() { return Vr(FDados, "NTOTAL"); }

void TMotorFiscalNota::Ratear(int Tipo, Currency Valor) {
    if (Tipo < 0 || Tipo > 5) throw uAppCore::EValidationError(QStringLiteral("Tipo de rateamento nao suportado"));
    Ratear(TTipoRateio(Tipo), Valor);
}

// Every line's share in proportion to its value (the discount to its gross
// value, the other kinds to a good's net value: a service carries no
// freight, insurance or cost, as the totals count none), the cents left over to the
// largest remainders: the shares add up to the note value exactly. A note
// discount moves the net values, so the values already spread over them are
// spread again over the new ones (a value typed on a line by hand, no
// proportional spread, stays). A share a line refuses undoes every share
// written, so the lines and the header keep what they had.
void TMotorFiscalNota::Ratear(TTipoRateio Tipo, Currency Valor) {
    TDataSet& I = FItens;
    if (FRateando || !I.Active()) return;
    I.CheckBrowseMode();
    if (I.IsEmpty()) return;
    const auto colunaDe = [](TTipoRateio T) {
        const char* const colunas[] = {"vr_frete", "vr_despesas", "vr_seguro", "vr_desc", "vr_custo_adic",
                                       "vr_custo_adic_frete"};
        return colunas[int(T)];
    };
    const TBookmark marca = I.GetBookmark();
    I.DisableControls();
    FRateando = true;
    const auto fechar = [&] {
        if (I.State() == dsEdit || I.State() == dsInsert) I.Cancel();
        FRateando = false;
        VoltarMarca(I, marca);
        I.EnableControls();
    };
    std::vector<TBookmark> linhas;
    for (I.First(); !I.Eof(); I.Next()) linhas.push_back(I.GetBookmark());
    const auto pesos = [&](TTipoRateio T) {
        std::vector<Currency> p;
        for (const TBookmark& l : linhas) {
            I.GotoBookmark(l);
            p.push_back(T == TTipoRateio::Desconto                   ? CalcularSubtotal()
                        : Tx(I, "tipoproduto") == QLatin1String("3") ? Currency()
                                                                     : CalcularValorLiquido());
        }
        return p;
    };
    const auto partesAtuais = [&](const char* Coluna) {
        std::vector<Currency> p;
        for (const TBookmark& l : linhas) {
            I.GotoBookmark(l);
            p.push_back(Vr(I, Coluna));
        }
        return p;
    };
    struct TEscrita {
        std::size_t Linha;
        const char* Coluna;
        Currency Antes;
    };
    std::vector<TEscrita> escritas;
    // SoMudadas: a line whose share stays is not rewritten.
    const auto escrever = [&](const char* Coluna, const std::vector<Currency>& Quotas, bool SoMudadas) {
        for (std::size_t k = 0; k < linhas.size(); ++k) {
            I.GotoBookmark(linhas[k]);
            const Currency antes = Vr(I, Coluna);
            if (SoMudadas && antes == Quotas[k]) continue;
            I.Edit();
            DefVr(I, Coluna, Quotas[k]);
            I.Post();
            escritas.push_back({k, Coluna, antes});
        }
    };
    try {
        // Before the discount moves the net values: the values now spread in
        // proportion to them, each to be spread again with its total.
        std::vector<std::pair<const char*, Currency>> seguem;
        if (Tipo == TTipoRateio::Desconto) {
            const std::vector<Currency> liquidos = pesos(TTipoRateio::Frete);
            for (TTipoRateio t : {TTipoRateio::Frete, TTipoRateio::Seguro, TTipoRateio::Despesas,
                                  TTipoRateio::CustoAdicional, TTipoRateio::CustoAdicionalFrete}) {
                const std::vector<Currency> partes = partesAtuais(colunaDe(t));
                const Currency total = std::accumulate(partes.begin(), partes.end(), Currency());
                if (!Zero(total) && partes == RatearProporcional(total, liquidos)) seguem.emplace_back(colunaDe(t), total);
            }
        }
        escrever(colunaDe(Tipo), RatearProporcional(Valor, pesos(Tipo)), false);
        if (!seguem.empty()) {
            const std::vector<Currency> liquidos = pesos(TTipoRateio::Frete);
            for (const auto& [coluna, total] : seguem) escrever(coluna, RatearProporcional(total, liquidos), true);
        }
    } catch (...) {
        if (I.State() == dsEdit) I.Cancel();
        for (auto e = escritas.rbegin(); e != escritas.rend(); ++e) {
            I.GotoBookmark(linhas[e->Linha]);
            I.Edit();
            DefVr(I, e->Coluna, e->Antes);
            I.Post();
        }
        fechar();
        if (!FCarregandoDocumento) AtualizarTotais();
        throw;
    }
    fechar();
    if (!FCarregandoDocumento) AtualizarTotais();
}

// The discount first: it moves the net values the other kinds go by. The
// values are the ones typed (the totals rewrite the header as the lines'
// sums, nothing while there are no lines). A kind whose lines already hold
// their shares is not written again: a rewrite
// computes the lines' taxes again over values typed on them.
void TMotorFiscalNota::RatearCabecalhoDeNovo() {
    TDataSet& I = FItens;
    if (!I.Active() || I.State() != dsBrowse || I.IsEmpty()) return;
    TLevantar g(FRatearDeNovo);
    for (TTipoRateio tipo : {TTipoRateio::Desconto, TTipoRateio::Frete, TTipoRateio::Seguro, TTipoRateio::Despesas}) {
        if (!FRateadoDoCabecalho[int(tipo)]) continue;
        const Currency valor = FValorDoCabecalho[int(tipo)];
        const char* const coluna = tipo == TTipoRateio::Desconto ? "vr_desc"
                                   : tipo == TTipoRateio::Frete  ? "vr_frete"
                                   : tipo == TTipoRateio::Seguro ? "vr_seguro"
                                                                 : "vr_despesas";
        std::vector<Currency> pesos, partes;
        const TBookmark marca = I.GetBookmark();
        I.DisableControls();
        for (I.First(); !I.Eof(); I.Next()) {
            pesos.push_back(tipo == TTipoRateio::Desconto                 ? CalcularSubtotal()
                            : Tx(I, "tipoproduto") == QLatin1String("3") ? Currency()
                                                                         : CalcularValorLiquido());
            partes.push_back(Vr(I, coluna));
        }
        VoltarMarca(I, marca);
        I.EnableControls();
        if (partes != RatearProporcional(valor, pesos)) Ratear(tipo, valor);
    }
}

void TMotorFiscalNota::AtualizarPercentualDesconto() {
    const Currency total = Vr(FDados, "NTOTAL");
    if (FCalcAuto && !Zero(total) && OnPercentualDesconto)
        OnPercentualDesconto(Percentual(Vr(FDados, "NVALORDESC"), total));
}

void TMotorFiscalNota::AplicarPercentualDesconto(double Fracao) {
    TDataSet& D = FDados;
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
    if (!FCalcAuto) return;
    Currency soma;
    TDataSet& I = FItens;
    I.CheckBrowseMode();
    const TBookmark marca = I.GetBookmark();
    I.DisableControls();
    for (I.First(); !I.Eof(); I.Next()) soma += CalcularSubtotal();
    VoltarMarca(I, marca);
    I.EnableControls();
    DefVr(D, "NVALORDESC", AplicarTaxa(soma, Fracao, TRegraDinheiro::ABNT, 4));
}

void TMotorFiscalNota::AplicarPercentualAcrescimo(double Fracao) {
    TDataSet& D = FDados;
    if (D.State() != dsEdit && D.State() != dsInsert) D.Edit();
    if (!FCalcAuto) return;
    const Currency mercadorias = Vr(D, "NTOTAL") - Vr(D, "NTOTDESCIT");  // NVALORMERC
    DefVr(D, "OUTRAS_DESPESAS", AplicarTaxa(mercadorias, Fracao, TRegraDinheiro::ABNT, 4));
    AtualizarTotais();
}

// ---------------------------------------------------------------------------------------------------------------
// Item taxes.
namespace uMotorFiscalNota_impl {
// The line's value, freight, insurance and expenses, with the IPI when asked.
Currency SomaBase(TDataSet& I, bool ComIPI) {
    Currency s = Vr(I, "VrLiquido") + Vr(I, "vr_frete") + Vr(I, "vr_seguro") + Vr(I, "vr_despesas");
    if (ComIPI) s += Vr(I, "nvaloripi");
    return s;
}
}  // namespace uMotorFiscalNota_impl

namespace {
bool TipoIncluiIPI(const TParametrosFiscais& P, TDataSet& Dados) {
    const QString atipo = Tx(Dados, "ATIPO");
    return !atipo.isEmpty() && P.TiposNFIncluirIPIBaseICMS.contains(atipo);
}
}  // namespace

Currency TMotorFiscalNota::CalcularBaseICMS() {
    return AplicarTaxa(SomaBaseICMS(), Nr(FItens, "nfator_red"), TRegraDinheiro::Truncar);
}

TValoresLinha TMotorFiscalNota::ValoresLinha() const {
    TDataSet& I = FItens;
    return {Vr(I, "VrLiquido"), Vr(I, "vr_frete"), Vr(I, "vr_seguro"), Vr(I, "vr_despesas"), Vr(I, "nvaloripi")};
}

bool TMotorFiscalNota::Interestadual() const {
    const QString uf = Tx(FDados, "AUF");
    return !uf.isEmpty() && uf != FParametros.UFEmpresa;
}

double TMotorFiscalNota::MVALinha() const {
    TDataSet& I = FItens;
    return MVAAplicavel(Nr(I, "mva"), Interestadual(), FParametros.CRT == QLatin1String("1"), Nr(I, "npercicms"),
                        Nr(I, "perc_icms_st"));
}

Currency TMotorFiscalNota::CalcularBaseICMSST() {
    const double fator = SituacaoReduzBaseST(Situacao(Tx(FItens, "cst"))) ? Nr(FItens, "nfator_red") : 1;
    return BaseICMSST(ValoresLinha(), MVALinha(), fator);
}

void TMotorFiscalNota::AtualizarBasesICMS() {
    if (!FCalcAuto || FEmBasesICMS) return;
    {
        TLevantar g(FEmBasesICMS);
        EscreverBasesICMS();
    }
    if (!FNovoItem) CalcularICMSEContribuicoes();
}

void TMotorFiscalNota::CalcularICMSEContribuicoes() {
    TLevantar g(FEmICMS);
    CalcularICMS();
    if (Flag(FDados, "EXCLUIR_ICMS_PIS_COFINS")) {
        AtualizarBasePIS();
        CalcularPIS();
        AtualizarBaseCOFINS();
        CalcularCOFINS();
    }
}

void TMotorFiscalNota::EscreverBasesICMS() {
    TDataSet& I = FItens;
    const QString s = Tx(I, "cst").mid(1, 2);
    const TBaseICMS destino = BaseICMS(s, FParametros.CodCliente == 33);
    const bool propria = destino == TBaseICMS::Propria || destino == TBaseICMS::PropriaEST;
    const bool st = destino == TBaseICMS::PropriaEST || destino == TBaseICMS::ST;
    const auto liquido = [&](TBaseICMS Base) { return destino == Base ? T(Vr(I, "VrLiquido")) : Currency(); };
    const Currency base = propria ? CalcularBaseICMS() : Currency();
    const Currency baseST = st ? CalcularBaseICMSST() : Currency();
    const Currency outras = liquido(TBaseICMS::Outras), isentas = liquido(TBaseICMS::Isenta),
                   naoTrib = liquido(TBaseICMS::NaoTributada);
    Currency baseRet;
    DefVr(I, "vr_base_icms", base);
    DefVr(I, "vr_base_icms_st", baseST);
    DefVr(I, "vr_base_outras_icms", outras);
    DefVr(I, "vr_base_isentas_icms", isentas);
    DefVr(I, "vr_base_nao_trib_icms", naoTrib);
    if (destino == TBaseICMS::Outras) {
        DefVr(I, "vr_base_efet", AplicarPercentual(Vr(I, "VrLiquido"), Nr(I, "perc_base_red_efet"),
                                                   TRegraDinheiro::Truncar));
        baseRet = CalcularBaseICMSSTRetido();
    }
    DefVr(I, "vr_base_icms_st_ret", baseRet);
}

void TMotorFiscalNota::CalcularICMS() {
    TDataSet& I = FItens;
    if (Tx(I, "tipoproduto") == QLatin1String("3")) {
        Zerar(I, {"vr_icms_efet", "vr_icms", "vr_icms_st"});
        return;
    }
    const TRegraDinheiro r = RegraR(FParametros.MetodoCalcVrICMS);
    const Currency base = Vr(I, "vr_base_icms"), baseST = Vr(I, "vr_base_icms_st");
    const double perc = Nr(I, "npercicms");
    DefVr(I, "vr_icms", AplicarPercentual(base, perc, r));
    // What the ST rate takes beyond the own ICMS; a difference below zero owes nothing.
    DefVr(I, "vr_icms_st", Positivo(baseST) ? std::max(DiferencaDePercentuais(baseST, Nr(I, "perc_icms_st"), base, perc, r),
                                                       Currency())
                                            : Currency());
    DefVr(I, "vr_icms_efet", AplicarPercentual(Vr(I, "vr_base_efet"), Nr(I, "perc_icms_efet"), r));
    CalcularIBSCBS();
}

namespace uMotorFiscalNota_impl {
// The part of the line's ICMS shown on the note that the PIS/COFINS base
// gives up (RE 574.706: the ICMS shown is no revenue). The base holds the net
// value only, so the ICMS the freight, insurance and expenses carry is not
// taken from it: taken whole, an insurance above the goods (legal on an
// NF-e) made the base negative and the note was refused. The IPI a final
// consumer's ICMS base takes is the goods' own: its ICMS comes off whole.
// Proprio: the net value plus the IPI where it enters the ICMS base.
Currency ICMSDaBaseContribuicao(Currency ICMS, Currency Proprio, Currency SomaBaseICMS) {
    if (!Positivo(Proprio)) return Currency();
    if (SomaBaseICMS <= Proprio) return ICMS;
    return AplicarTaxa(ICMS, Proprio.ToDouble() / SomaBaseICMS.ToDouble(), TRegraDinheiro::ABNT);
}

// The PIS or COFINS base of the line. SomaBaseICMS: what its ICMS base was
// taken from (net value, freight, insurance, expenses, the IPI where it goes
// in); IPIDaBase: that IPI, or zero.
void AtualizarBaseContribuicao(TDataSet& Itens, TDataSet& Dados, const char* CST, const char* Base, bool& Excluido,
                               Currency SomaBaseICMS, Currency IPIDaBase) {
    if (ContribuicaoSemBase(Tx(Itens, CST))) {
        DefVr(Itens, Base, Currency());
    } else if (Flag(Dados, "EXCLUIR_ICMS_PIS_COFINS")) {
        const Currency liquido = Vr(Itens, "VrLiquido");
        const Currency icms =
            Positivo(liquido) ? ICMSDaBaseContribuicao(Vr(Itens, "vr_icms"), liquido + IPIDaBase, SomaBaseICMS)
                              : Currency();
        DefVr(Itens, Base, std::max(liquido - icms, Currency()));
        if (icms > Currency::FromUnits(10)) Excluido = true;
    } else {
        DefVr(Itens, Base, Vr(Itens, "VrLiquido"));
        Excluido = false;
    }
}

// The PIS or COFINS value: a code "01" line with a base never pays less
// than a cent.
void CalcularContribuicao(TDataSet& Itens, const char* CST, const char* Base, const char* Perc, const char* Valor,
                          TRegraDinheiro Regra) {
    const Currency base = Vr(Itens, Base);
    Currency v = AplicarPercentual(base, Nr(Itens, Perc), Regra);
    if (Tx(Itens, CST) == QLatin1String("01") && !Zero(base) && Zero(v)) v = Currency::FromUnits(100);
    DefVr(Itens, Valor, v);
}
}  // namespace uMotorFiscalNota_impl

Currency TMotorFiscalNota::SomaBaseICMS() const { return SomaBase(FItens, IPINaBaseICMS()); }

bool TMotorFiscalNota::IPINaBaseICMS() const {
    return TipoIncluiIPI(FParametros, FDados) || Flag(FDados, "IND_FINAL");
}

void TMotorFiscalNota::AtualizarBasePIS() {
    if (FCalcAuto)
        AtualizarBaseContribuicao(FItens, FDados, "cst_pis", "vr_base_pis", FICMSExcluidoBasePISCOFINS, SomaBaseICMS(),
                                  IPINaBaseICMS() ? Vr(FItens, "nvaloripi") : Currency());
}

void TMotorFiscalNota::AtualizarBaseCOFINS() {
    if (FCalcAuto)
        AtualizarBaseContribuicao(FItens, FDados, "cst_cofins", "vr_base_cofins", FICMSExcluidoBasePISCOFINS,
                                  SomaBaseICMS(), IPINaBaseICMS() ? Vr(FItens, "nvaloripi") : Currency());
}

void TMotorFiscalNota::CalcularPIS() {
    CalcularContribuicao(FItens, "cst_pis", "vr_base_pis", "perc_pis", "vr_pis", RegraR(FParametros.MetodoCalcVrICMS));
    CalcularIBSCBS();
}

void TMotorFiscalNota::CalcularCOFINS() {
    CalcularContribuicao(FItens, "cst_cofins", "vr_base_cofins", "perc_cofins", "vr_cofins",
                         RegraR(FParametros.MetodoCalcVrICMS));
    CalcularIBSCBS();
}

Currency TMotorFiscalNota::CalcularBaseIPI() { return BaseIPI(ValoresLinha()) + Vr(FItens, "vr_ii"); }

void TMotorFiscalNota::AtualizarBaseIPI() {
    if (!FCalcAuto) return;
    TDataSet& I = FItens;
    DefVr(I, "vr_base_ipi", Em(Tx(I, "cst_ipi"), {"00", "49", "50", "51", "99"}) ? CalcularBaseIPI() : Currency());
}

// On the value of the operation, as the base is (RIPI art. 190, § 1º): the
// line's freight, insurance and expenses pay IPI too.
void TMotorFiscalNota::CalcularIPI() {
    DefVr(FItens, "nvaloripi",
          AplicarPercentual(CalcularBaseIPI(), Nr(FItens, "npercipi"), RegraR(FParametros.MetodoCalcVrICMS)));
    // Shown as other expenses, it is in the IBS/CBS base.
    if (!FParametros.EquiparadaIndustria) CalcularIBSCBS();
}

void TMotorFiscalNota::AtualizarBaseII() {
    if (FCalcAuto)
        DefVr(FItens, "vr_base_ii", Tx(FItens, "cfop").startsWith(u'3') ? Vr(FItens, "VrLiquido") : Currency());
}

void TMotorFiscalNota::AtualizarMVA() {
    if (FItens.State() != dsEdit && FItens.State() != dsInsert) return;
    DefNr(FItens, "mva", SituacaoComST(Situacao(Tx(FItens, "cst"))) ? TRegioes::ObterMVA(Tx(FDados, "AUF")) : 0);
}

void TMotorFiscalNota::CarregarAliquotasIBPT() {
    TDataSet& I = FItens;
    const QString ncm = Tx(I, "cod_ncm");
    const char* colunas[] = {"aliq_nac_fed", "aliq_imp_fed", "aliq_est", "aliq_mun"};
    if (ncm.isEmpty()) {
        for (const char* c : colunas) DefNr(I, c, 0);
    } else if (Tx(FDados, "TIPO") == QLatin1String("S")) {
        // The table in force is the current company's.
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral(
            "select coalesce(i.aliq_nac_fed,0) aliq_nac_fed, coalesce(i.aliq_imp_fed,0) aliq_imp_fed, "
            "coalesce(i.aliq_est,0) aliq_est, coalesce(i.aliq_mun,0) aliq_mun\n"
            "from tabela_ibptax_items i inner join tabparam tp on (i.tabela_id = tp.tabela_ibpt_id)\n"
            "where i.codigo = :codigo and tp.acodempresa = :acodempresa"));
        q->ParamByName(QStringLiteral("codigo")).SetAsString(ncm);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(FParametros.CodEmpresa);
        q->Open();
        for (const char* c : colunas) DefNr(I, c, q->IsEmpty() ? 0 : NrQ(*q, c));
    }
    CalcularTributosAproximados();
}

void TMotorFiscalNota::CalcularTributosAproximados() {
    TDataSet& I = FItens;
    const Currency liq = Vr(I, "vr_liq");
    const bool importado = !OrigemNacionalIBPT(Origem(Tx(I, "cst")));
    const Currency fed =
        AplicarPercentual(liq, Nr(I, importado ? "aliq_imp_fed" : "aliq_nac_fed"), TRegraDinheiro::Truncar);
    const Currency est = AplicarPercentual(liq, Nr(I, "aliq_est"), TRegraDinheiro::Truncar);
    const Currency mun = AplicarPercentual(liq, Nr(I, "aliq_mun"), TRegraDinheiro::Truncar);
    DefVr(I, "vr_imp_fed", fed);
    DefVr(I, "vr_imp_est", est);
    DefVr(I, "vr_imp_mun", mun);
    DefVr(I, "vr_tot_imp", fed + est + mun);
}

void TMotorFiscalNota::ValidarPercentual(double Valor) {
    if (Valor < -0.0001 || Valor > 100.0001)
        throw uAppCore::EValidationError(QStringLiteral("Valor fora da faixa esperada: 0..100%"));
}

QString TMotorFiscalNota::CFOPPadrao(const QString& Situacao) {
    return CFOPVendaSugerido(Situacao, Tx(FDados, "AUF") == FParametros.UFEmpresa,
                             Tx(FDados, "IND_IE") == QLatin1String("1"));
}

void TMotorFiscalNota::CSTAlterado() {
    TDataSet& I = FItens;
    if (TCFOP::EhVenda(Tx(FDados, "CFOP")) && Campo(I, "cfop").IsNull())
        DefTx(I, "cfop", CFOPPadrao(Situacao(Tx(I, "cst"))));
    if (FCalcAuto) {
        AtualizarMVA();
        AtualizarBasesICMS();
        AtualizarBaseFCP();
        AtualizarBaseICMSInter();
        CalcularTributosAproximados();
    }
    if (!FPreenchendoItem) CarregarTributacaoProduto(Tx(I, "acodproduto"));
}

namespace uMotorFiscalNota_impl {
// The CFOPs on which PIS and COFINS are levied: sales and these.
bool TemPISCOFINS(const QString& CFOP) {
    return TCFOP::EhVenda(CFOP) || Em(CFOP, {"5124", "5125", "5150", "5151", "5202", "5205", "5206", "5207", "5208",
                                             "5408", "5411", "6124", "6125", "6150", "6151", "6202", "6205", "6206",
                                             "6207", "6208", "6408", "6411"});
}
}  // namespace uMotorFiscalNota_impl

void TMotorFiscalNota::CFOPAlterado() {
    TDataSet& I = FItens;
    const QString cfop = Tx(I, "cfop");
    bool calcInter = true;
    QString descricao;
    if (!cfop.isEmpty()) {
        TCFOPs cfops;
        if (cfops.FindByKey(cfop)) {
            cfops.GetDescricao(descricao);
            calcInter = cfops.GetCalcICMSInter();
        }
    }
    DefTx(I, "cfop_calc_icms_inter", calcInter ? QStringLiteral("T") : QStringLiteral("F"));
    DefTx(I, "desc_cfop", descricao);
    const QString produto = Tx(I, "acodproduto");
    if (TemPISCOFINS(cfop) && !produto.isEmpty()) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select n.* from tabela_ncm n inner join produtos p on (p.class_fiscal = "
                                           "n.codigo) where p.acodproduto = :acodproduto and p.acodempresa = :acodempresa"));
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(produto);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(FParametros.CodEmpresa);
        q->Open();
        if (q->IsEmpty()) {
            Limpar(I, "cst_pis");
            Limpar(I, "cst_cofins");
            Zerar(I, {"vr_base_pis", "vr_base_cofins", "perc_pis", "perc_cofins"});
        } else {
            DefTx(I, "cst_pis", TxQ(*q, "codigo_cst_pis"));
            DefTx(I, "cst_cofins", TxQ(*q, "codigo_cst_cofins"));
            DefNr(I, "perc_pis", NrQ(*q, "perc_pis"));
            DefNr(I, "perc_cofins", NrQ(*q, "perc_cofins"));
            DefVr(I, "vr_base_pis", Vr(I, "vr_liq"));
            DefVr(I, "vr_base_cofins", Vr(I, "vr_liq"));
        }
    } else {
        DefTx(I, "cst_pis", QStringLiteral("08"));
        DefTx(I, "cst_cofins", QStringLiteral("08"));
        Zerar(I, {"vr_base_pis", "vr_base_cofins", "perc_pis", "perc_cofins"});
    }
    AtualizarBaseII();
    AtualizarBaseFCP();
    AtualizarBaseICMSInter();
}

// ---------------------------------------------------------------------------------------------------------------
// Interstate ICMS, FCP, retained ST, IBS and CBS.
bool TMotorFiscalNota::EhOperacaoInterestadualDIFAL() {
    TDataSet& D = FDados;
    const QString cfop = Tx(D, "CFOP");
    return Tx(D, "MODELO") == QLatin1String("55") && (cfop.startsWith(u'2') || cfop.startsWith(u'6')) &&
           Flag(D, "IND_FINAL") && !Em(Tx(D, "IND_IE"), {"1", "2"}) && Tx(FItens, "cod_anp").trimmed().isEmpty() &&
           !Em(Tx(FItens, "cst").mid(1, 2), {"40", "41", "50", "51"}) && Flag(D, "CALCULA_DIFAL_RETORNO");
}

Currency TMotorFiscalNota::CalcularBaseFCP() {
    const bool ipi = TipoIncluiIPI(FParametros, FDados) || Flag(FDados, "IND_FINAL");
    return AplicarTaxa(SomaBase(FItens, ipi), Nr(FItens, "nfator_red"), TRegraDinheiro::Truncar);
}

// The FCP-ST base is the ST base.
Currency TMotorFiscalNota::CalcularBaseFCPST() { return CalcularBaseICMSST(); }

void TMotorFiscalNota::AtualizarBaseFCP() {
    if (!FCalcAuto || FEmBaseFCP) return;
    {
        TLevantar g(FEmBaseFCP);
        TDataSet& I = FItens;
        const TBasesFCP bases = BasesFCP(Situacao(Tx(I, "cst")), false);
        // The own FCP is the company's state's addition to its internal rate:
        // an interstate rate carries none, and a Simples Nacional line shows a
        // CSOSN, whose NF-e groups have no own FCP. Where none is charged none
        // comes off the FCP-ST either.
        const bool fcpProprio = bases.Propria && FParametros.CRT != QLatin1String("1") && !Interestadual();
        if (EhOperacaoInterestadualDIFAL()) {
            Zerar(I, {"vr_base_fcp", "vr_base_fcp_st", "vr_base_fcp_st_ret"});
            DefVr(I, "vr_base_fcp_uf_dest", bases.Propria ? BaseDestinoDIFAL() : Currency());
        } else {
            DefVr(I, "vr_base_fcp", fcpProprio ? CalcularBaseFCP() : Currency());
            DefVr(I, "vr_base_fcp_st", bases.ST ? CalcularBaseFCPST() : Currency());
        }
    }
    // Both bases written, the FCP-ST is taken once against the two.
    if (FNovoItem) return;
    CalcularFCP();
    CalcularDIFAL();
}

TDIFAL TMotorFiscalNota::DIFALLinha() {
    TDataSet& I = FItens;
    return RegrasFiscais::CalcularDIFAL(CalcularBaseICMS(), Nr(I, "perc_icms_inter"), Nr(I, "perc_icms_uf_dest"),
                                        TRegioes::ObterCalcDifalPorDentro(Tx(FDados, "AUF")),
                                        RegraR(FParametros.MetodoCalcVrICMS));
}

Currency TMotorFiscalNota::BaseDestinoDIFAL() {
    // Without a destination rate above the interstate one nothing is grossed up.
    TDataSet& I = FItens;
    if (Nr(I, "perc_icms_uf_dest") <= Nr(I, "perc_icms_inter") + 0.0001) return CalcularBaseICMS();
    return DIFALLinha().Base;
}

void TMotorFiscalNota::AtualizarBaseICMSInter() {
    if (!FCalcAuto || FEmBaseICMSInter) return;
    TLevantar g(FEmBaseICMSInter);
    const bool difal = EhOperacaoInterestadualDIFAL();
    const bool naoIsento = !Em(Tx(FItens, "cst").mid(1, 2), {"40", "41"});
    if (OnLog)
        OnLog(QStringLiteral("TfrmCustomEmiNotaFiscal.AtualizarBaseICMSInter: E_Operacao_Interest_DIFAL: %1, "
                             "Nao_E_Isento: %2")
                  .arg(difal ? u'T' : u'F')
                  .arg(naoIsento ? u'T' : u'F'));
    if (!(difal && naoIsento)) return;
    DefVr(FItens, "vr_base_icms_uf_dest", BaseDestinoDIFAL());
    if (!FNovoItem) CalcularDIFAL();
}

Currency TMotorFiscalNota::CalcularBaseICMSSTRetido() {
    TDataSet& I = FItens;
    if (Tx(I, "cst").mid(1, 2) != QLatin1String("60") || Tx(FDados, "IND_FINAL") != QLatin1String("F"))
        return Currency();
    IConsultaPtr q = UltimaCompra(Tx(I, "acodproduto"), FParametros.CodEmpresa);
    if (q->IsEmpty()) return Currency();
    DefNr(I, "perc_st", NrQ(*q, "perc_icms_st"));
    const double qtdeCompra = NrQ(*q, "nqtde");
    if (qtdeCompra <= 0.0001) return Currency();
    const Currency baseST = q->FieldByName(QStringLiteral("vr_base_icms_st")).IsNull()
                                ? Currency()
                                : q->FieldByName(QStringLiteral("vr_base_icms_st")).AsCurrency();
    return AplicarTaxa(baseST, Nr(I, "nqtde") / qtdeCompra, TRegraDinheiro::Truncar);
}

void TMotorFiscalNota::CalcularFCP() {
    TDataSet& I = FItens;
    if (Tx(I, "tipoproduto") == QLatin1String("3")) {
        Zerar(I, {"vr_fcp", "vr_fcp_st", "vr_fcp_st_ret"});
        return;
    }
    const TRegraDinheiro r = RegraR(FParametros.MetodoCalcVrICMS);
    if (EhOperacaoInterestadualDIFAL()) {
        // The destination's FCP only: the own and ST bases are zero here, and
        // what a line held before it went to the DIFAL goes with them.
        Zerar(I, {"vr_fcp", "vr_fcp_st"});
        DefVr(I, "vr_fcp_uf_dest", AplicarPercentual(Vr(I, "vr_base_fcp_uf_dest"), Nr(I, "perc_fcp_uf_dest"), r));
        return;
    }
    const Currency fcp = AplicarPercentual(Vr(I, "vr_base_fcp"), Nr(I, "perc_fcp"), r);
    DefVr(I, "vr_fcp", fcp);
    // Interstate the line pays no own FCP to the destination: the FCP-ST is whole.
    DefVr(I, "vr_fcp_st",
          ValorFCPST(Vr(I, "vr_base_fcp_st"), Nr(I, "perc_fcp_st"), Interestadual() ? Currency() : fcp, r));
}

void TMotorFiscalNota::CalcularDIFAL() {
    TDataSet& I = FItens;
    if (Tx(I, "tipoproduto") == QLatin1String("3") || !EhOperacaoInterestadualDIFAL()) {
        DefVr(I, "vr_icms_uf_dest", Currency());
        return;
    }
    const Currency b = Vr(I, "vr_base_icms_uf_dest");
    const double destino = Nr(I, "perc_icms_uf_dest"), inter = Nr(I, "perc_icms_inter");
    // The DIFAL is what the destination state's rate takes beyond the
    // interstate one: a rate not yet filled in (0, as on a return loaded
    // from another state's sale) or one below the interstate rate owes
    // nothing; the difference taken as it stood was negative and the
    // column refused it, stopping the load. The save's check still asks for
    // a destination rate where the note validates its items.
    if (destino <= inter + 0.0001) {
        DefVr(I, "vr_icms_uf_dest", Currency());
        return;
    }
    if (TRegioes::ObterCalcDifalPorDentro(Tx(FDados, "AUF"))) {
        // Base dupla: the base field shows the grossed-up base, not the
        // operation value, and the DIFAL is taken from the operation value.
        DefVr(I, "vr_icms_uf_dest", DIFALLinha().ICMSDestino);
    } else {
        // Base única: the difference of the rates over the operation value,
        // cut by the company's rule as every tax value (it was always truncated).
        DefVr(I, "vr_icms_uf_dest",
              DiferencaDePercentuais(b, destino, b, inter, RegraR(FParametros.MetodoCalcVrICMS)));
    }
}

void TMotorFiscalNota::CalcularICMSSTRetido() {
    TDataSet& I = FItens;
    const auto zerar = [&] { Zerar(I, {"vr_icms_substituto", "vr_icms_st_ret"}); };
    if (Tx(I, "cst").mid(1, 2) != QLatin1String("60") || Tx(FDados, "IND_FINAL") != QLatin1String("F") ||
        Tx(I, "tipoproduto") == QLatin1String("3"))
        return zerar();
    IConsultaPtr q = UltimaCompra(Tx(I, "acodproduto"), FParametros.CodEmpresa);
    const double qtdeCompra = q->IsEmpty() ? 0 : NrQ(*q, "nqtde");
    if (qtdeCompra <= 0.0001) return zerar();
    const Currency baseCompra = VrQ(*q, "vr_base_icms");
    // The purchase's ICMS over its quantity, carried to the line's (or to one
    // unit): exact before its single cut, the division last.
    const double percCompra = NrQ(*q, "npercicms");
    const double qtde = Nr(I, "nqtde");
    const Currency baseRet = Vr(I, "vr_base_icms_st_ret");
    const double percST = Nr(I, "perc_st");
    if (FParametros.MetodoCalcVrICMS == 1) {
        DefVr(I, "vr_icms_substituto", ParteDoPercentual(baseCompra, percCompra, qtde, qtdeCompra, TRegraDinheiro::Truncar));
        // The line's retained base is its share of the purchase's ST base, so
        // the ICMS base it is set against is the same share of the
        // purchase's (the whole purchase base made a partial line negative).
        const Currency baseCompraLinha = AplicarTaxa(baseCompra, qtde / qtdeCompra, TRegraDinheiro::ABNT, 4);
        DefVr(I, "vr_icms_st_ret", Positivo(baseRet)
                                       ? DiferencaDePercentuais(baseRet, percST, baseCompraLinha, percST, TRegraDinheiro::Truncar)
                                       : Currency());
    } else {
        const Currency substituto = ParteDoPercentual(baseCompra, percCompra, 1, qtdeCompra, TRegraDinheiro::ABNT);
        DefVr(I, "vr_icms_substituto", substituto);
        DefVr(I, "vr_icms_st_ret",
              AplicarTaxa(AplicarPercentual(baseRet, percST, TRegraDinheiro::ABNT, 4) - substituto, qtde,
                          TRegraDinheiro::ABNT));
    }
}

void TMotorFiscalNota::CalcularIPIDevolucao() {
    DefVr(FItens, "vr_ipi_devolucao", AplicarPercentual(Vr(FItens, "VrLiquido"), Nr(FItens, "perc_ipi_devolucao"),
                                                        RegraR(FParametros.MetodoCalcVrICMS)));
}

// A fully taxed line (CST 000) of a normal-regime company at 0 % is no
// reading of the law: LC 214/2025, art. 343, fixes the 2026 test
// rates at 0,1 % of IBS (state) and 0,9 % of CBS. An empty company setting is
// named instead of computed as zero.
void TMotorFiscalNota::ExigirAliquotasIBSCBS() const {
    if (FParametros.CRT != QLatin1String("3")) return;
    QStringList faltam;
    if (FParametros.AliqBaseIBSUF <= 0) faltam << QStringLiteral("\"Aliq Base IBS UF\" (0,10 % em 2026)");
    if (FParametros.AliqBaseCBS <= 0) faltam << QStringLiteral("\"Aliq Base CBS\" (0,90 % em 2026)");
    if (faltam.isEmpty()) return;
    throw uAppCore::EValidationError(
        QString::fromUtf8("O item tem CST 000 do IBS/CBS, mas a alíquota não está configurada. Preencha nas "
                          "configurações da empresa, aba Reforma Tributária: %1.")
            .arg(faltam.join(QStringLiteral(" e "))));
}

void TMotorFiscalNota::CalcularIBSCBS() {
    if (!(FCalcAuto || FPreenchendoItem || FNovoItem)) return;
    TDataSet& I = FItens;
    if (Tx(I, "cst_ibs_cbs") != QLatin1String("000")) return;
    ExigirAliquotasIBSCBS();
    // An issuer that is not industry-equivalent shows the line's IPI as
    // other expenses (vOutro) on the NF-e: the base is the one the note shows.
    const Currency ipiComoDespesa = FParametros.EquiparadaIndustria ? Currency() : Vr(I, "nvaloripi");
    const Currency base = CalcularValorLiquido() + Vr(I, "vr_frete") + Vr(I, "vr_seguro") + Vr(I, "vr_despesas") +
                          ipiComoDespesa + Vr(I, "vr_ii") - Vr(I, "vr_pis") - Vr(I, "vr_cofins") - Vr(I, "vr_icms") -
                          Vr(I, "vr_icms_uf_dest") - Vr(I, "vr_fcp") - Vr(I, "vr_fcp_uf_dest") + Vr(I, "vr_is");
    DefVr(I, "vr_base_ibs_cbs", base);
    DefNr(I, "perc_ibs_uf", FParametros.AliqBaseIBSUF);
    DefVr(I, "vr_ibs_uf", AplicarPercentual(base, FParametros.AliqBaseIBSUF, TRegraDinheiro::ABNT));
    Zerar(I, {"perc_ibs_mun", "vr_ibs_mun"});
    DefNr(I, "perc_cbs", FParametros.AliqBaseCBS);
    DefVr(I, "vr_cbs", AplicarPercentual(base, FParametros.AliqBaseCBS, TRegraDinheiro::ABNT));
}
