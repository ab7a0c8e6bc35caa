// The line filled from its product, and its tax rates reloaded from the
// product, the NCM table and the states.
#include "uMotorFiscalNota.h"

#include "uMotorFiscalNotaCampos.h"

#include <MessageHook.h>
#include <System.h>
#include <dmProdutosUnidades.h>
#include <dmRegioes.h>
#include <uAppCore.h>
#include <uRegrasFiscais.h>

#include <QLocale>

namespace uMotorFiscalNota_impl {

const char* ColunaDoCodigo(TTipoCodigoProduto Tipo) {
    switch (Tipo) {
        case TTipoCodigoProduto::Codigo: return "acodproduto";
        case TTipoCodigoProduto::Referencia: return "areferencia";
        case TTipoCodigoProduto::CodigoBarras: return "acodbarras";
    }
    throw EArgumentoInvalido(QStringLiteral("Tipo de código do produto não implementado."));
}

// The FCP columns of tabela_ncm a query selects as perc_fcp and
// perc_fcp_st_ret: the destination's (0.00 abroad) and the company's.
QString ColunasFCP(const QString& UFDestino, const QString& UFEmpresa) {
    const std::optional<QString> destino = TMotorFiscalNota::ColunaFCP(UFDestino);
    const std::optional<QString> empresa = TMotorFiscalNota::ColunaFCP(UFEmpresa);
    return (destino ? QStringLiteral("n.") + *destino : QStringLiteral("0.00")) + QStringLiteral(" perc_fcp, ") +
           (empresa ? QStringLiteral("n.") + *empresa : QStringLiteral("0.00")) + QStringLiteral(" perc_fcp_st_ret");
}

// PIS and COFINS come from the NCM on a sale only.
QString ColunasPISCOFINS(bool Venda) {
    return Venda ? QStringLiteral("n.codigo_cst_pis cst_pis, n.codigo_cst_cofins cst_cofins, n.perc_pis perc_pis, "
                                  "n.perc_cofins perc_cofins")
                 : QStringLiteral("'99' cst_pis, '99' cst_cofins, 0.0 perc_pis, 0.0 perc_cofins");
}

}  // namespace uMotorFiscalNota_impl

using namespace uMotorFiscalNota_impl;

std::optional<QString> TMotorFiscalNota::ColunaFCP(const QString& UF) {
    const QString uf = UF.trimmed().toUpper();
    if (uf == QLatin1String("EX")) return std::nullopt;
    if (uf.isEmpty())
        throw uAppCore::EValidationError(
            QStringLiteral("Por favor, escolha o destinatário/remetente antes de incluir itens na Nota"));
    if (!UFs().contains(uf)) throw uAppCore::EValidationError(QStringLiteral("UF inválida: %1").arg(UF));
    return QStringLiteral("perc_fcp_") + uf.toLower();
}

QString TMotorFiscalNota::ObterColunaPreco(const QString& ATipo) {
    if (Em(ATipo, {"01", "08"})) return QStringLiteral("nprecovenda");
    if (ATipo == QLatin1String("02")) return QStringLiteral("nprecocompra_nf");
    if (Em(ATipo, {"05", "06"})) return QStringLiteral("nprecotransf");
    return QStringLiteral("0");
}

QString TMotorFiscalNota::ObterSituacaoTributaria(const QVariant& SituacaoProduto) {
    return SituacaoProduto.toString();
}

double TMotorFiscalNota::ObterFatorReducao(const QVariant& FatorProduto) {
    return FatorProduto.isValid() && !FatorProduto.isNull() ? FatorProduto.toDouble() : 0;
}

double TMotorFiscalNota::ObterAliquotaICMS(const QVariant& AliquotaProduto) {
    return AliquotaProduto.isValid() && !AliquotaProduto.isNull() ? AliquotaProduto.toDouble() : 0;
}

QString TMotorFiscalNota::ObterCSTItem(IConsulta& Regra) {
    return ObterSituacaoTributaria(Regra.FieldByName(QStringLiteral("asituacaotrib")).Value());
}

double TMotorFiscalNota::ObterAliquotaICMSItem(IConsulta&, double AliquotaCalculada) {
    return ObterAliquotaICMS(AliquotaCalculada);
}

void TMotorFiscalNota::LimparTributacaoItem() {
    Limpar(FItens, "cst");
    Zerar(FItens, {"npercicms", "perc_icms_st"});
}

void TMotorFiscalNota::UnidadeAlterada() {
    TDataSet& I = FItens;
    TField& unidade = Campo(I, "aunidade");
    if (unidade.IsNull()) {
        Limpar(I, "nunid_trans");
        return;
    }
    TProdutosUnidades unidades;
    if (unidades.Localizar(Tx(I, "acodproduto"), unidade.AsString())) DefNr(I, "nunid_trans", unidades.GetFatorConv());
}

void TMotorFiscalNota::NCMAlterado() {
    TDataSet& I = FItens;
    if (Campo(I, "cod_ncm").IsNull() || FPreenchendoItem) return;
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(
        QStringLiteral("select ") + ColunasPISCOFINS(Tx(FDados, "ATIPO") == QLatin1String("01")) + QStringLiteral(", ") +
        ColunasFCP(Tx(FDados, "AUF"), FParametros.UFEmpresa) +
        QStringLiteral(", coalesce(i.aliq_nac_fed, 0) aliq_nac_fed, coalesce(i.aliq_imp_fed, 0) aliq_imp_fed, "
                       "coalesce(i.aliq_est, 0) aliq_est, coalesce(i.aliq_mun, 0) aliq_mun from tabela_ncm n "
                       "left join tabparam tp on (tp.acodempresa = :acodempresa) "
                       "left join tabela_ibptax_items i on (substring(n.codigo from 1 for 8) = i.codigo and "
                       "i.tabela_id = tp.tabela_ibpt_id) where n.codigo = :codigo"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(Tx(I, "cod_ncm"));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(FParametros.CodEmpresa);
    q->Open();
    if (q->IsEmpty()) return;
    DefTx(I, "cst_pis", TxQ(*q, "cst_pis"));
    DefTx(I, "cst_cofins", TxQ(*q, "cst_cofins"));
    for (const char* c : {"perc_pis", "perc_cofins", "aliq_nac_fed", "aliq_imp_fed", "aliq_est", "aliq_mun"})
        DefNr(I, c, NrQ(*q, c));
}

// ---------------------------------------------------------------------------------------------------------------
namespace uMotorFiscalNota_impl {

// The product's ICMS rate by note type and participant (the expression the
// old statement selected as "icms").
double AliquotaProduto(const QString& ATipo, const QString& TipoProduto, const QString& Legenda,
                       double ICMSVendaProduto, const TParticipanteFiscal& P, const QString& UFEmpresa) {
    if (TipoProduto == QLatin1String("3")) return 0;
    if (!Em(ATipo, {"01", "08"}) || P.TipoICMS == 1) return ICMSVendaProduto;
    if ((P.TipoICMS == 2 || P.TipoICMS == 3) && Legenda == QLatin1String("F") && P.UF == UFEmpresa) return 0;
    return P.AliquotaICMS;
}

}  // namespace uMotorFiscalNota_impl

bool TMotorFiscalNota::CarregarProduto(const QString& Codigo, TTipoCodigoProduto Tipo) {
    TDataSet& I = FItens;
    TDataSet& D = FDados;
    const char* coluna = ColunaDoCodigo(Tipo);
    bool achou = false;
    {
        TLevantar preenchendo(FPreenchendoItem);
        const auto fechar = [this] {
            FPreenchendoItem = false;
            CalcularIBSCBS();
        };
        try {
            const QString atipo = Tx(D, "ATIPO");
            const QString auf = Tx(D, "AUF");
            const bool semUF = auf.trimmed().isEmpty();
            if (semUF && !AceitaItemSemUF()) {
                Perguntar(OnPergunta, QStringLiteral("Por favor, escolha o destinatário/remetente antes de incluir "
                                                     "itens na Nota"),
                          QStringLiteral("Erro de validação"), MB_OK | MB_ICONERROR);
                Abort();
            }
            IConsultaPtr q = ConsultaFactory->NovaConsulta();
            q->GetSQL().SetText(
                QStringLiteral("select p.adescricao, p.aunidade, p.tipoproduto, p.areferencia, p.acodbarras, "
                               "p.acodproduto, p.cod_anp, anp.descricao desc_anp, p.nfatorreducao, "
                               "p.nfatorreducao_compra, p.niss, p.alegendaaliquota, p.nprecocompra, p.nipi, ") +
                ObterColunaPreco(atipo) +
                QStringLiteral(" preco, p.nicmsvenda, p.npeso_bruto, p.npeso_liq, p.asituacaotrib, p.class_fiscal, p.nestoqatual, "
                               "c.ncomissao_vend, a.percentual perc_aliquota, ") +
                ColunasPISCOFINS(atipo == QLatin1String("01")) + QStringLiteral(", ") +
                ColunasFCP(semUF ? FParametros.UFEmpresa : auf, FParametros.UFEmpresa) +
                QStringLiteral(", coalesce(i.aliq_nac_fed, 0) aliq_nac_fed, coalesce(i.aliq_imp_fed, 0) aliq_imp_fed, "
                               "coalesce(i.aliq_est, 0) aliq_est, coalesce(i.aliq_mun, 0) aliq_mun, p.cst_ipi, "
                               "p.nipi_venda, p.num_fci, n.cst_ibs_cbs, n.class_trib_ibs_cbs\n"
                               "from produtos p\n"
                               "left join classes c on (p.aclasse = c.acodclasse)\n"
                               "left join aliquotas a on (p.aposicaoaliquota = a.aliquota)\n"
                               "left join tabela_ncm n on (p.class_fiscal = n.codigo)\n"
                               "left join anp anp on (p.cod_anp = anp.codigo)\n"
                               "left join tabparam tp on (p.acodempresa = tp.acodempresa)\n"
                               "left join tabela_ibptax_items i on (substring(p.class_fiscal from 1 for 8) = i.codigo "
                               "and i.tabela_id = tp.tabela_ibpt_id)\n"
                               "where p.") +
                QString::fromLatin1(coluna) + QStringLiteral(" = :codigo and p.acodempresa = :acodempresa"));
            q->ParamByName(QStringLiteral("codigo")).SetAsString(Codigo);
            q->ParamByName(QStringLiteral("acodempresa")).SetAsString(FParametros.CodEmpresa);
            q->Open();
            achou = !q->IsEmpty();
            const char* outros[3][2] = {{"areferencia", "acodbarras"},
                                        {"acodproduto", "acodbarras"},
                                        {"acodproduto", "areferencia"}};
            // A product registered without its sale price would be sold for
            // nothing: a typed line takes it only when the user says so (a
            // loaded document brings its own price).
            if (achou && atipo == QLatin1String("01") && !FCarregandoDocumento && VrQ(*q, "preco") <= Currency()) {
                if (Perguntar(OnPergunta,
                              QString::fromUtf8("O produto %1 - %2 está com o preço de venda em 0,00. Deseja incluí-lo "
                                                "na nota assim mesmo?")
                                  .arg(TxQ(*q, "acodproduto").trimmed(), TxQ(*q, "adescricao").trimmed()),
                              QStringLiteral("Produto sem preço"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
                    Abort();
                // Said once for the line: its post does not ask again.
                FPrecoZeroAceito.insert(Tx(I, "item_id") + u'|' + TxQ(*q, "acodproduto").trimmed());
            }
            if (achou) {
                {
                    TLevantar guarda(FGuardaCodigo[int(Tipo)]);
                    for (const char* c : outros[int(Tipo)]) Campo(I, c).SetValue(VlQ(*q, c));
                }
                PreencherDoProduto(*q);
            } else {
                {
                    TLevantar guarda(FGuardaCodigo[int(Tipo)]);
                    for (const char* c : outros[int(Tipo)]) Limpar(I, c);
                }
                for (const char* c : {"npreco", "aunidade", "nqtde", "npercdesc"}) Limpar(I, c);
                Zerar(I, {"npercicms", "perc_icms_st", "perc_fcp", "perc_fcp_st", "perc_st", "perc_fcp_st_ret",
                          "perc_base_red_efet", "vr_base_efet", "perc_icms_efet", "vr_icms_efet", "npercipi",
                          "perc_ipi_devolucao"});
                DefNr(I, "nfator_red", 1);
                for (const char* c : {"tributacao", "descr_servico", "nprecocompra", "cst", "cod_ncm", "tipoproduto",
                                      "nestoqatual", "cst_cad_prod"})
                    Limpar(I, c);
                Zerar(I, {"nperc_comiss_classe", "vr_icms_substituto", "vr_base_icms_st_ret", "vr_icms_st_ret",
                          "vr_base_fcp_uf_dest", "vr_fcp_uf_dest", "perc_fcp_uf_dest", "vr_base_icms_uf_dest",
                          "vr_icms_uf_dest", "perc_icms_uf_dest", "perc_icms_inter"});
            }
        } catch (...) {
            fechar();
            throw;
        }
        fechar();
    }
    return achou;
}

void TMotorFiscalNota::ConferirPrecoDaLinha() {
    TDataSet& I = FItens;
    if (FCarregandoDocumento || Tx(FDados, "ATIPO") != QLatin1String("01")) return;
    const QString produto = Tx(I, "acodproduto").trimmed();
    if (produto.isEmpty() || Vr(I, "npreco") > Currency()) return;
    const QString linha = Tx(I, "item_id") + u'|' + produto;
    if (FPrecoZeroAceito.contains(linha)) return;
    const QString nome = QStringLiteral("%1 - %2").arg(produto, Tx(I, "descr_servico").trimmed());
    if (Perguntar(OnPergunta,
                  QString::fromUtf8("O preço unitário do produto %1 está em 0,00. Deseja vendê-lo por 0,00 assim "
                                    "mesmo?")
                      .arg(nome),
                  QStringLiteral("Produto sem preço"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        throw uAppCore::EValidationError(
            QString::fromUtf8("O produto %1 está com o preço unitário em 0,00. Informe o preço de venda.").arg(nome));
    FPrecoZeroAceito.insert(linha);
}

void TMotorFiscalNota::PreencherDoProduto(IConsulta& Q) {
    TDataSet& I = FItens;
    TDataSet& D = FDados;
    const QString atipo = Tx(D, "ATIPO");
    const QString produto = TxQ(Q, "acodproduto");
    Campo(I, "cod_ncm").SetValue(VlQ(Q, "class_fiscal"));
    const QString cstPIS = TxQ(Q, "cst_pis"), cstCOFINS = TxQ(Q, "cst_cofins");
    DefTx(I, "cst_pis", cstPIS.isEmpty() ? QStringLiteral("99") : cstPIS);
    DefTx(I, "cst_cofins", cstCOFINS.isEmpty() ? QStringLiteral("99") : cstCOFINS);
    DefNr(I, "perc_pis", NrQ(Q, "perc_pis"));
    DefNr(I, "perc_cofins", NrQ(Q, "perc_cofins"));
    if (atipo == QLatin1String("01"))
        for (const char* c : {"aliq_nac_fed", "aliq_imp_fed", "aliq_est", "aliq_mun"}) DefNr(I, c, NrQ(Q, c));
    DefVr(I, "npreco", Currency());
    const QString cstIBS = TxQ(Q, "cst_ibs_cbs"), classIBS = TxQ(Q, "class_trib_ibs_cbs");
    DefTx(I, "cst_ibs_cbs", cstIBS.isEmpty() ? FPadraoCSTIBSCBS : cstIBS);
    DefTx(I, "class_trib_ibs_cbs", classIBS.isEmpty() ? FPadraoClassTribIBSCBS : classIBS);

    // Unit and price: a purchase in one of the product's own units takes its
    // factor and leaves the price to the user.
    const Currency preco = VrQ(Q, "preco");
    IConsultaPtr u = ConsultaFactory->NovaConsulta();
    u->GetSQL().SetText(QStringLiteral("select unidade, fator_conv from produtos_unidades where (acodproduto = "
                                       ":acodproduto) order by id"));
    u->ParamByName(QStringLiteral("acodproduto")).SetAsString(produto);
    u->Open();
    bool precoDaCompra = true;
    QString unidade = TxQ(Q, "aunidade");
    if (!u->IsEmpty() && atipo == QLatin1String("02")) {
        const QString atual = Tx(I, "aunidade");
        unidade = TxQ(*u, "unidade");
        for (u->First(); !u->Eof(); u->Next())
            if (!atual.isEmpty() && TxQ(*u, "unidade").compare(atual, Qt::CaseInsensitive) == 0) {
                DefTx(I, "aunidade", TxQ(*u, "unidade"));
                DefNr(I, "nunid_trans", NrQ(*u, "fator_conv"));
                precoDaCompra = false;
                break;
            }
    }
    // The unit goes first: its own reaction would put its factor over the 1
    // a price per base unit asks for.
    if (precoDaCompra) {
        DefTx(I, "aunidade", unidade);
        DefNr(I, "nunid_trans", 1);
        DefVr(I, "npreco", preco);
    }

    DefNr(I, "nqtde", 1);
    DefNr(I, "npercdesc", 0);
    DefTx(I, "tributacao", TxQ(Q, "alegendaaliquota"));
    DefTx(I, "tipoproduto", TxQ(Q, "tipoproduto"));
    DefTx(I, "descr_servico", TxQ(Q, "adescricao"));
    DefVr(I, "nprecocompra", VrQ(Q, "nprecocompra"));
    DefNr(I, "nestoqatual", NrQ(Q, "nestoqatual"));
    DefTx(I, "cst_cad_prod", TxQ(Q, "asituacaotrib"));
    Zerar(I, {"npercicms", "perc_icms_st", "perc_fcp", "perc_fcp_st", "perc_st", "perc_fcp_st_ret",
              "perc_base_red_efet", "vr_base_efet", "perc_icms_efet", "vr_icms_efet", "npercipi", "perc_ipi_devolucao",
              "niss", "nperc_comiss_classe"});
    DefNr(I, "nfator_red", 1);
    const QString anp = TxQ(Q, "cod_anp");
    DefTx(I, "cod_anp", anp);
    DefTx(I, "desc_anp", TxQ(Q, "desc_anp"));
    if (!anp.trimmed().isEmpty() && Tx(I, "uf_consumo").trimmed().isEmpty() && !Tx(D, "AUF").trimmed().isEmpty())
        DefTx(I, "uf_consumo", Tx(D, "AUF"));
    DefTx(I, "num_fci", TxQ(Q, "num_fci"));
    Zerar(I, {"vr_icms_substituto", "vr_base_icms_st_ret", "vr_icms_st_ret", "vr_base_fcp_uf_dest", "vr_fcp_uf_dest",
              "perc_fcp_uf_dest"});
    if (TxQ(Q, "tipoproduto") == QLatin1String("3")) {
        DefNr(I, "niss", NrQ(Q, "niss"));
        return;
    }
    const QString tipo = Tx(D, "TIPO");
    if (FParametros.EquiparadaIndustria && tipo == QLatin1String("S")) {
        DefTx(I, "cst_ipi", TxQ(Q, "cst_ipi"));
        DefNr(I, "npercipi", NrQ(Q, "nipi_venda"));
    }
    if (tipo != QLatin1String("E")) {
        if (atipo == QLatin1String("01") && FParametros.ComissaoPorClasse)
            DefNr(I, "nperc_comiss_classe", NrQ(Q, "ncomissao_vend"));
        DefNr(I, "nfator_red", ObterFatorReducao(VlQ(Q, "nfatorreducao")));
    } else {
        DefNr(I, "nfator_red", NrQ(Q, "nfatorreducao_compra"));
    }

    // Situation and rates.
    const QString auf = Tx(D, "AUF");
    // A line taken before the destination is known has neither yet.
    if (auf.trimmed().isEmpty() && AceitaItemSemUF()) {
        LimparTributacaoItem();
        return;
    }
    const bool interestadual = auf != FParametros.UFEmpresa;
    const bool simples = FParametros.CRT == QLatin1String("1");
    const double icms = AliquotaProduto(atipo, TxQ(Q, "tipoproduto"), TxQ(Q, "alegendaaliquota"),
                                        NrQ(Q, "nicmsvenda"), FParticipante, FParametros.UFEmpresa);
    TAliquotasLinha linha{NrQ(Q, "perc_fcp"), NrQ(Q, "perc_fcp_st_ret"), ObterFatorReducao(VlQ(Q, "nfatorreducao"))};
    if (interestadual && (Tx(D, "ACGF").trimmed().isEmpty() || Flag(D, "IND_FINAL"))) {
        const QString j = ObterCSTItem(Q);
        if (FParametros.UsarCSTCadProduto || j.mid(1, 2) == QLatin1String("20"))
            DefTx(I, "cst", j);
        else
            DefTx(I, "cst", j.left(1) + (simples ? QStringLiteral("41") : QStringLiteral("00")));
        if (!simples) AliquotasConsumidorFinal();
    } else {
        if (FParametros.SubstitutoTributario && interestadual && FParticipante.DestacaImpostoForaPreco) {
            const QString origem = Tx(I, "cst").left(1);
            DefTx(I, "cst", (origem.isEmpty() ? QStringLiteral("0") : origem) + QStringLiteral("00"));
            if (atipo == QLatin1String("01")) DefTx(I, "cfop", QStringLiteral("6102"));
        } else {
            DefTx(I, "cst", ObterCSTItem(Q));
        }
        if (!simples && RegrasFiscais::SituacaoComAliquotaICMS(RegrasFiscais::Situacao(Tx(I, "cst"))))
            DefNr(I, "npercicms", interestadual ? AliquotaInterestadual(atipo) : ObterAliquotaICMSItem(Q, icms));
    }
    AliquotasPorSituacao(linha, interestadual);
    if (Em(Tx(I, "cfop"), {"5915", "6915"})) DefTx(I, "cst", Tx(I, "cst").left(1) + QStringLiteral("50"));
    if (atipo == QLatin1String("02")) DefNr(I, "npercipi", FParametros.EquiparadaIndustria ? NrQ(Q, "nipi") : 0);
}

// An interstate line sold to a final consumer or to a participant without a
// state registration: the destination's rates, for the DIFAL too.
void TMotorFiscalNota::AliquotasConsumidorFinal() {
    TDataSet& I = FItens;
    const QString auf = Tx(FDados, "AUF");
    const double icms = Em(Tx(I, "cst").left(1), {"1", "2", "3", "8"}) ? TRegioes::ObterICMSVendaImportadoNC(auf)
                                                                          : TRegioes::ObterICMSVenda(auf);
    DefNr(I, "npercicms", icms);
    DefNr(I, "perc_icms_uf_dest", TRegioes::ObterICMSLocal(auf));
    DefNr(I, "perc_icms_inter", icms);
}

// The ICMS rate of an interstate line to a contributor.
double TMotorFiscalNota::AliquotaInterestadual(const QString& ATipo) {
    const QString auf = Tx(FDados, "AUF");
    if (ATipo == QLatin1String("04")) return TRegioes::ObterICMSCompra(auf);
    return Em(Tx(FItens, "cst").left(1), {"1", "2", "6", "7"}) ? TRegioes::ObterICMSVendaImportado(auf)
                                                                : TRegioes::ObterICMSVenda(auf);
}

// The FCP, ST and effective-ICMS rates by the line's situation.
void TMotorFiscalNota::AliquotasPorSituacao(const TAliquotasLinha& Linha, bool Interestadual) {
    TDataSet& I = FItens;
    const QString s = Tx(I, "cst").mid(1, 2);
    const QString auf = Tx(FDados, "AUF");
    if (Em(s, {"10", "30", "70", "90"})) {
        if (EhOperacaoInterestadualDIFAL()) {
            DefNr(I, "perc_fcp_uf_dest", Linha.PercFCP);
        } else {
            // The ST is due to the destination's state, and so is its FCP:
            // the FCP-ST takes that state's rate, as the own FCP does.
            DefNr(I, "perc_fcp", Linha.PercFCP);
            DefNr(I, "perc_fcp_st", Linha.PercFCP);
            DefNr(I, "perc_icms_st", TRegioes::ObterICMSLocal(auf));
        }
    } else if (Em(s, {"00", "20"})) {
        DefNr(I, EhOperacaoInterestadualDIFAL() ? "perc_fcp_uf_dest" : "perc_fcp", Linha.PercFCP);
    } else if (s == QLatin1String("60")) {
        DefNr(I, "nfator_red", 1);
        if (Interestadual && Em(Tx(FDados, "IND_IE"), {"2", "9"})) {
            DefNr(I, "perc_base_red_efet", Linha.FatorReducao * 100);
            DefNr(I, "perc_icms_efet", TRegioes::ObterICMSLocal(auf));
        }
        DefNr(I, "perc_fcp_st_ret", Linha.PercFCPSTRet);
        DefNr(I, "perc_st", TRegioes::ObterICMSVenda(FParametros.UFEmpresa) + Linha.PercFCPSTRet);
    }
}

// ---------------------------------------------------------------------------------------------------------------
bool TMotorFiscalNota::CarregarTributacaoProduto(const QString& CodProduto) {
    TDataSet& I = FItens;
    TDataSet& D = FDados;
    if (CodProduto.trimmed().isEmpty()) return false;
    const QString atipo = Tx(D, "ATIPO");
    const QString auf = Tx(D, "AUF");
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    // The FCP columns are named after the states, so the state is checked
    // before it names one; a note without destination is refused here.
    q->GetSQL().SetText(
        QStringLiteral("select p.tipoproduto, p.alegendaaliquota, p.nicmsvenda, a.percentual perc_aliquota, "
                       "p.cst_ipi, p.nipi_venda, ") +
        ColunasPISCOFINS(atipo == QLatin1String("01")) + QStringLiteral(", ") +
        ColunasFCP(auf, FParametros.UFEmpresa) +
        QStringLiteral(", p.nfatorreducao_compra, p.nfatorreducao, p.niss from produtos p "
                       "left join aliquotas a on (p.aposicaoaliquota = a.aliquota) "
                       "left join tabela_ncm n on (p.class_fiscal = n.codigo) where p.acodproduto = :codigo and "
                       "p.acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(CodProduto);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(FParametros.CodEmpresa);
    q->Open();
    if (q->IsEmpty()) return false;
    DefTx(I, "cst_pis", TxQ(*q, "cst_pis"));
    DefTx(I, "cst_cofins", TxQ(*q, "cst_cofins"));
    DefNr(I, "perc_pis", NrQ(*q, "perc_pis"));
    DefNr(I, "perc_cofins", NrQ(*q, "perc_cofins"));
    Zerar(I, {"npercicms", "perc_icms_st", "perc_fcp", "perc_fcp_st", "perc_st", "perc_fcp_st_ret",
              "perc_base_red_efet", "vr_base_efet", "perc_icms_efet", "vr_icms_efet", "npercipi", "perc_ipi_devolucao",
              "niss", "nperc_comiss_classe", "perc_icms_inter", "vr_icms_substituto", "vr_base_icms_st_ret",
              "vr_icms_st_ret", "vr_base_fcp_uf_dest", "vr_fcp_uf_dest", "perc_fcp_uf_dest", "perc_icms_uf_dest"});
    if (Tx(I, "tipoproduto") == QLatin1String("3")) {
        DefNr(I, "niss", NrQ(*q, "niss"));
        return true;
    }
    if (FParametros.EquiparadaIndustria && Tx(D, "TIPO") == QLatin1String("S")) {
        DefTx(I, "cst_ipi", TxQ(*q, "cst_ipi"));
        DefNr(I, "npercipi", NrQ(*q, "nipi_venda"));
    }
    const bool interestadual = auf != FParametros.UFEmpresa;
    const bool simples = FParametros.CRT == QLatin1String("1");
    const QString s = Tx(I, "cst").mid(1, 2);
    if (interestadual && (Tx(D, "ACGF").trimmed().isEmpty() || Flag(D, "IND_FINAL"))) {
        if (!simples) AliquotasConsumidorFinal();
    } else if (!simples && (RegrasFiscais::SituacaoComAliquotaICMS(s) ||
                            (s == QLatin1String("90") && FParametros.CodCliente == 33))) {
        DefNr(I, "npercicms",
              interestadual ? AliquotaInterestadual(atipo)
                            : AliquotaProduto(atipo, TxQ(*q, "tipoproduto"), TxQ(*q, "alegendaaliquota"),
                                              NrQ(*q, "nicmsvenda"), FParticipante, FParametros.UFEmpresa));
    }
    // A CST 60 line keeps no reduction: its effective base is the whole value.
    AliquotasPorSituacao({NrQ(*q, "perc_fcp"), NrQ(*q, "perc_fcp_st_ret"), 1}, interestadual);
    return true;
}
