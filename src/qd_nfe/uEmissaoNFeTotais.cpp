#include "uEmissaoNFe.h"
#include "uEmissaoNFeComum.h"

#include <DateUtils.h>
#include <KitNFe.Classes.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmClientes.h>
#include <dmConfigEmpresa.h>
#include <dmDocumentosFiscais.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <uAppCore.h>

#include <QStringList>

#include <cmath>

namespace uEmissaoNFeTotais_impl {

using namespace uEmissaoNFe_impl;

void PreencherRetencoes(TNFe& NFe, TDocumentosFiscais& Nota) {
    TretTrib& r = NFe.total.retTrib;
    r.vRetPIS = Nota.GetVrRetPIS();
    r.vRetCOFINS = Nota.GetVrRetCOFINS();
    r.vRetCSLL = Nota.GetVrRetCSLL();
    r.vBCIRRF = Nota.GetVrBCIRRF();
    r.vIRRF = Nota.GetVrIRRF();
}

void PreencherICMSTot(TNFe& NFe, const TFontesEmissaoNFe& F, const TSomasEmissaoNFe& S) {
    TDocumentosFiscais& nota = F.Nota;
    const bool industria = F.Empresa.GetEquiparadaIndustria();
    TICMSTot& t = NFe.total.ICMSTot;
    t.vBC = nota.GetBaseICMSNormal();
    t.vICMS = nota.GetVrICMSNormal();
    t.vBCST = nota.GetBaseICMSSubst();
    t.vST = nota.GetVrICMSSubst();
    t.vProd = S.vProdMercadorias;
    t.vFrete = nota.GetValorFrete();
    t.vSeg = nota.GetValorSeguro();
    t.vDesc = nota.GetValorDesc() + nota.GetTotDescIt();
    t.vII = nota.GetVrII();
    t.vFCPUFDest = nota.GetVrFCPUFDest();
    t.vICMSUFDest = nota.GetVrICMSUFDest();
    t.vICMSUFRemet = 0;
    t.vFCP = nota.GetVrFCP();
    t.vFCPST = nota.GetVrFCPST();
    t.vFCPSTRet = nota.GetVrFCPSTRet();
    if (industria) t.vIPI = nota.GetValorIPI();
    if (NFe.ide.finNFe == TfinNFe::c4) t.vIPIDevol = nota.GetVrIPIDevolucao();
    const bool simples = NFe.Emit.CRT == TCRT::c1 || NFe.Emit.CRT == TCRT::c4;
    t.vPIS = simples ? Currency() : S.vPIS;
    t.vCOFINS = simples ? Currency() : S.vCOFINS;
    t.vOutro = nota.GetOutrasDespesas() + (industria ? Currency() : nota.GetValorIPI());
    t.vNF = nota.GetValorContabil();
    if (NFe.dest.IE.trimmed().isEmpty() && F.Config.GetMetodoLeiTransp() == QStringLiteral("C"))
        t.vTotTrib = nota.GetVrTotImp();

    if (S.vBCServicos.ToDouble() > 0.00001) {
        TISSQNtot& iss = NFe.total.ISSQNtot;
        iss.vServ = S.vBCServicos;
        iss.vBC = nota.GetBaseISS();
        iss.vISS = nota.GetVrISS();
        iss.vPIS = 0;
        iss.vCOFINS = 0;
    }

    if (EnviarReformaTributaria(NFe)) {
        TIBSCBSTot& r = NFe.total.IBSCBSTot;
        r.vBCIBSCBS = nota.GetVrBaseIBSCBS();
        r.gIBS.gIBSUF.vIBSUF = nota.GetVrIBSUF();
        r.gIBS.gIBSMun.vIBSMun = nota.GetVrIBSMun();
        r.gIBS.vIBS = (nota.GetVrIBSUF() + nota.GetVrIBSMun());
        r.gCBS.vCBS = nota.GetVrCBS();
        // The note's total with the new taxes is the sum of its items' totals
        // (NT 2025.002-RTC): the stored column was never computed.
        NFe.total.vNFTot = S.vItens;
    }
}

void PreencherTransporte(TNFe& NFe, const TFontesEmissaoNFe& F) {
    TDocumentosFiscais& nota = F.Nota;
    TTransp& transp = NFe.transp;
    bool ok = false;
    transp.modFrete = StrTomodFrete(ok, nota.GetFrete());
    const QVariant transportador = nota.GetTransportadorID();
    if (!VarIsClear(transportador)) {
        if (transp.modFrete == TmodFrete::c9)
            throw uAppCore::EValidationError(
                QStringLiteral("Transportadora informada para modalidade de frete 9.Sem Frete"));
        TFornecedores t(nullptr, F.Contexto);
        if (t.FindByKey(transportador)) {
            TTransporta& tr = transp.transporta;
            if (t.GetTipo() == QStringLiteral("J"))
                tr.CNPJCPF = t.GetCGC();
            else if (t.GetTipo() == QStringLiteral("F"))
                tr.CNPJCPF = t.GetCPF();
            tr.xNome = t.GetNome();
            tr.IE = t.GetCGF();
            tr.xEnder = t.GetEndereco();
            tr.xMun = t.GetCidade();
            tr.UF = t.GetUF();
            transp.veicTransp.placa = TextoColuna(nota, QStringLiteral("placa"));
            transp.veicTransp.UF = TextoColuna(nota, QStringLiteral("uf_placa"));
        }
    }
    const int volumes = nota.GetVolumes();
    const QString especie = nota.GetVolumesEsp();
    const double bruto = nota.GetPesoBruto(), liquido = nota.GetPesoLiq();
    if (volumes < 1 && especie.isEmpty() && bruto == 0 && liquido == 0) return;
    TVolCollectionItem& vol = transp.vol.New();
    vol.qVol = volumes;
    if (!especie.isEmpty()) vol.esp = especie;
    if (bruto != 0) vol.pesoB = Currency(bruto);
    if (liquido != 0) vol.pesoL = Currency(liquido);
}

TpagCollectionItem& PagamentoOutros(TNFe& NFe, TDocumentosFiscais& Nota) {
    TpagCollectionItem& p = NFe.pag.New();
    p.indPag = TdfeIndicadorPagamento::c0;
    p.tPag = TtPag::c99;
    p.xPag = QStringLiteral("Outros");
    p.vPag = Nota.GetValorContabil();
    NFe.pag.vTroco = 0;
    return p;
}

struct TTitulos {
    int Quantidade = 0;
    Currency Total;
    TDateTime PrimeiroVencimento;
};

void NovaDuplicata(TNFe& NFe, TTitulos& T, TDateTime Vencimento, Currency Valor) {
    TDupCollectionItem& dup = NFe.cobr.dup.New();
    dup.nDup = Format(QStringLiteral("%.3d"), {T.Quantidade + 1});
    dup.dVenc = Vencimento;
    dup.vDup = Valor;
    T.Total += Valor;
    if (T.Quantidade == 0) T.PrimeiroVencimento = Vencimento;
    ++T.Quantidade;
}

// The filters of the payment means are the same for both statements: no
// system means, no change, and only the credit kinds that make titles.
const char* const SqlTitulosPagar =
    "select \n"
    " distinct cp.data_vencto, cp.valor_nominal \n"
    "from \n"
    " contaspagar cp \n"
    " inner join notas_pgtos np on (cp.nota_id = np.nota_id) \n"
    " inner join formas_pgto fp on (np.pgto_id = fp.codigo) \n"
    "where \n"
    " (cp.nota_id = :venda_id) and \n"
    " (cp.valor_nominal > 0) and \n"
    " (bin_and(fp.flags, 2) = 0) and /* que nao seja do sistema */ \n"
    " (fp.codigo <> '80') and /* que nao seja troco */ \n"
    " (fp.acodnfce in ('05','14','15','99')) /* 05. Crédito Loja, 14. Duplicata Mercantil, 15. Boleto Bancário, 99. "
    "Outros */ \n"
    "order by \n"
    " cp.data_vencto ";

const char* const SqlTitulosReceber =
    "select distinct cr.data_vencto, cr.valor_nominal \n"
    "from contasreceber cr \n"
    " inner join cliente c on (cr.cliente_id = c.acodcliente)\n"
    " inner join notas_pgtos np on (cr.venda_id = np.nota_id)\n"
    " inner join (select codigo\n"
    "             from formas_pgto fp\n"
    "             where\n"
    "              (bin_and(fp.flags, 2) = 0) /* que nao seja do sistema */\n"
    "              and (fp.acodnfce in ('05','14','15','99')) /* 05. Crédito Loja, 14. Duplicata Mercantil, 15. "
    "Boleto Bancário, 99. Outros */\n"
    "              and (fp.codigo <> '80')\n"
    " ) fp on (np.pgto_id = fp.codigo)\n"
    "where\n"
    " (cr.venda_id = :venda_id) and\n"
    " (c.tipo_cadastro <> 'A') and /* que nao seja administradora */ \n"
    " (cr.valor_nominal > 0)\n"
    "order by cr.data_vencto ";

// The billing group; true when one title falls due on the sale date.
bool PreencherCobranca(TNFe& NFe, const TFontesEmissaoNFe& F) {
    TDocumentosFiscais& nota = F.Nota;
    TTitulos titulos;
    const bool saida = nota.GetTipo() == QStringLiteral("S");
    auto q = Consultar(F.Contexto, QString::fromUtf8(saida ? SqlTitulosReceber : SqlTitulosPagar),
                       {{QStringLiteral("venda_id"), nota.GetID()}});
    for (; !q->Eof(); q->Next())
        NovaDuplicata(NFe, titulos, q->FieldByName(QStringLiteral("data_vencto")).AsDateTime(),
                      q->FieldByName(QStringLiteral("valor_nominal")).AsCurrency());
    if (saida && titulos.Quantidade == 0) {
        TNotas_Cheques& cheques = nota.Cheques();
        for (cheques.First(); !cheques.Eof(); cheques.Next())
            if (cheques.GetValorNominal() > Currency::FromUnits(10))  // 0,001
                NovaDuplicata(NFe, titulos, cheques.GetDataVencimento(), cheques.GetValorNominal());
    }
    if (titulos.Total.ToDouble() > 0.001) {
        TFat& fat = NFe.cobr.fat;
        fat.nFat = nota.GetDocumento();
        fat.vOrig = titulos.Total;
        fat.vDesc = 0;
        fat.vLiq = titulos.Total;
    }
    return titulos.Quantidade == 1 && SameDate(titulos.PrimeiroVencimento, nota.GetDataVendaAsDateTime());
}

struct TMeioPagamento {
    QString Codigo, Descricao, CodNFCe;
    int Flags = 0;
    bool PermiteTEF = false;
};

bool LerMeio(const TFontesEmissaoNFe& F, const QString& Codigo, TMeioPagamento& Meio) {
    auto q = Consultar(F.Contexto,
                       QStringLiteral("select codigo, descricao, flags, acodnfce, permite_tef from formas_pgto "
                                      "where codigo = :codigo"),
                       {{QStringLiteral("codigo"), Codigo}});
    if (q->IsEmpty()) return false;
    Meio.Codigo = q->FieldByName(QStringLiteral("codigo")).AsString();
    Meio.Descricao = q->FieldByName(QStringLiteral("descricao")).AsString();
    Meio.CodNFCe = q->FieldByName(QStringLiteral("acodnfce")).AsString().trimmed();
    Meio.Flags = q->FieldByName(QStringLiteral("flags")).AsInteger();
    Meio.PermiteTEF = q->FieldByName(QStringLiteral("permite_tef")).AsBoolean();
    return true;
}

// Delphi's Pos(Sub, Texto) > 0: an empty Sub never occurs.
bool Ocorre(const QString& Sub, const char* Texto) { return !Sub.isEmpty() && QLatin1String(Texto).contains(Sub); }

const char* const Bandeiras[][2] = {
    {"visa", "01"},        {"mastercard", "02"},  {"american express", "03"},
    {"sorocred", "04"},    {"diners club", "05"}, {"elo", "06"},
    {"hipercard", "07"},   {"aura", "08"},        {"cabal", "09"},
    {"alelo", "10"},       {"banes card", "11"},  {"calcard", "12"},
    {"credz", "13"},       {"discover", "14"},    {"goodcard", "15"},
    {"greencard", "16"},   {"hiper", "17"},       {"jcb", "18"},
    {"mais", "19"},        {"maxvan", "20"},      {"policard", "21"},
    {"redecompras", "22"}, {"sodexo", "23"},      {"valecard", "24"},
    {"verocheque", "25"},  {"vr", "26"},          {"ticket", "27"},
};

TtBand Bandeira(const QString& NomeCartao) {
    const QString nome = NomeCartao.toLower();
    QString codigo = QStringLiteral("99");
    for (const auto& b : Bandeiras)
        if (nome == QLatin1String(b[0])) codigo = QLatin1String(b[1]);
    bool ok = false;
    return StrTotBand(ok, codigo);
}

void PreencherCartao(TNFe& NFe, TpagCollectionItem& Pag, const TMeioPagamento& Meio, TNotas_Pgtos& Pgtos,
                     const TFontesEmissaoNFe& F) {
    if (!Ocorre(Meio.CodNFCe, "03,04,17,20")) return;
    if (!Ocorre(Meio.CodNFCe, "20")) Pag.tpIntegra = Meio.PermiteTEF ? TtpIntegra::c1 : TtpIntegra::c2;
    if (Pag.tpIntegra == TtpIntegra::c1) {
        const QString rede = Pgtos.GetRedeAdq();
        TClientes adquirente(nullptr, F.Contexto);
        if (!adquirente.FindByApelido(rede, QStringLiteral("A")))
            throw uAppCore::ERecNotFoundError(
                Format(QStringLiteral("O credenciadora do cartão (cad. de adm. de cartões) não foi localizado pelo "
                                      "codinome %s. Verifique e tente novamente"),
                       {rede}));
        if (NFe.ide.indIntermed == TindIntermed::c1) {
            Pag.CNPJ = NFe.infIntermed.CNPJ;
        } else if (Digitos(adquirente.GetCGC()).isEmpty()) {
            const QVariant codigo = adquirente.GetCodigo();
            throw uAppCore::EValidationError(
                Format(QStringLiteral("O CNPJ da administradora do cartão (%s-%s) não foi informado. Forma de "
                                      "pagamento: %s-%s"),
                       {VarIsClear(codigo) ? QStringLiteral("00000") : VarToStr(codigo), adquirente.GetNome(),
                        Meio.CodNFCe, Meio.Descricao}));
        } else {
            Pag.CNPJ = adquirente.GetCGC();
        }
    }
    Pag.cAut = Pgtos.GetNumAut();
    Pag.tBand = Bandeira(Pgtos.GetNomeCartao());
}

void PreencherPagamentos(TNFe& NFe, const TFontesEmissaoNFe& F, bool TituloUnico, Currency Troco) {
    TNotas_Pgtos& pgtos = F.Nota.Pgtos();
    for (pgtos.First(); !pgtos.Eof(); pgtos.Next()) {
        TMeioPagamento meio;
        if (!LerMeio(F, pgtos.GetPgtoID(), meio)) continue;
        if (meio.CodNFCe.isEmpty())
            throw uAppCore::EValidationError(
                Format(QStringLiteral("Não informada a forma de pagamento(NFe) no cadastro da forma de pagamento "
                                      "(%s-%s).\r\nPor favor, acesse o cadastro de formas de pagamento e selecione a "
                                      "forma de pagamento (NFe/NFCe) correspondente"),
                       {meio.Codigo, meio.Descricao}));
        const bool sempre = meio.Codigo == QStringLiteral("97") || meio.Codigo == QStringLiteral("82");
        const bool sistema = (meio.Flags & 2) != 0;
        if (!sempre && (sistema || meio.Codigo == QLatin1String(PgtoTroco))) continue;
        TpagCollectionItem& pag = NFe.pag.New();
        const bool aVista = (meio.Flags & 4) != 0;
        pag.indPag = !aVista && !TituloUnico ? TdfeIndicadorPagamento::c1 : TdfeIndicadorPagamento::c0;
        bool ok = false;
        pag.tPag = StrTotPag(ok, meio.CodNFCe);
        pag.vPag = pgtos.GetValor();
        if (pag.tPag == TtPag::c99) pag.xPag = meio.Descricao;
        if (Troco != 0 && meio.Codigo == QStringLiteral("00")) NFe.pag.vTroco = Troco;
        PreencherCartao(NFe, pag, meio, pgtos, F);
    }
}

// Payments with titles and billing; an order with services is paid as "Outros" whole.
void PreencherCobrancaEPagamentos(TNFe& NFe, const TFontesEmissaoNFe& F) {
    TDocumentosFiscais& nota = F.Nota;
    const QVariant pedido = nota.GetPedidoID();
    if (!VarIsClear(pedido) && F.PedidoPossuiServico && F.PedidoPossuiServico(pedido)) {
        PagamentoOutros(NFe, nota);
        return;
    }
    TNotas_Pgtos& pgtos = nota.Pgtos();
    Currency troco;
    for (pgtos.First(); !pgtos.Eof(); pgtos.Next())
        if (pgtos.GetPgtoID() == QLatin1String(PgtoTroco)) {
            troco = pgtos.GetValor();
            break;
        }
    auto tipo = Consultar(F.Contexto, QStringLiteral("select atipo from tipos_nota where id = :tipo_nota_id"),
                          {{QStringLiteral("tipo_nota_id"), nota.GetTipoNotaID()}});
    const QString atipo = tipo->IsEmpty() ? QString() : tipo->FieldByName(QStringLiteral("atipo")).AsString().trimmed();
    if (pgtos.IsEmpty() && atipo != QStringLiteral("01")) {
        const TfinNFe fin = NFe.ide.finNFe;
        if (fin == TfinNFe::c1 || fin == TfinNFe::c2) {
            PagamentoOutros(NFe, nota);
        } else if (fin == TfinNFe::c3 || fin == TfinNFe::c4) {
            NFe.pag.New().tPag = TtPag::c90;
        }
    }
    const bool tituloUnico = PreencherCobranca(NFe, F);
    PreencherPagamentos(NFe, F, tituloUnico, troco);
}

void PreencherInformacoesFisco(TNFe& NFe, const TFontesEmissaoNFe& F, const TSomasEmissaoNFe& S) {
    QStringList linhas;
    linhas << TextoColuna(F.Nota, QStringLiteral("obs_fisco"));
    const double aliquota = F.Config.GetAliqCredSN();
    if (F.Empresa.GetCRT() == QStringLiteral("1") && aliquota != 0 && S.vCredSN != 0)
        linhas << Format(QStringLiteral("PERMITE O APROVEITAMENTO DO CRÉDITO DE ICMS NO VALOR DE %m CORRESPONDENTE A "
                                        "ALÍQUOTA DE %n%%, NOS TERMOS DO ART. 23 DA LC 123"),
                         {S.vCredSN.ToDouble(), aliquota});
    const TICMSTot& t = NFe.total.ICMSTot;
    if (NFe.ide.mod == 55 && NFe.ide.idDest == TidDest::c2 && NFe.ide.indFinal == TindFinal::c1 &&
        NFe.dest.indIEDest == TindIEDest::c9 && (t.vICMSUFDest != 0 || t.vICMSUFRemet != 0)) {
        linhas << Format(QStringLiteral("PARTILHA DO ICMS DIF ALIQ CONF CONV 236/21: DEST %.2m; ORIG: %.2m"),
                         {t.vICMSUFDest.ToDouble(), t.vICMSUFRemet.ToDouble()});
        if (t.vFCPUFDest != 0)
            linhas << Format(QStringLiteral("VALOR DESTINADO AO FUNDO DE COMBATE À POBREZA: %.2m"),
                             {t.vFCPUFDest.ToDouble()});
    }
    QStringList fcp;
    if (t.vFCP != 0)
        fcp << Format(QStringLiteral("Total do FCP = %s"),
                      {FormatCurr(QStringLiteral("###,##0.00"), t.vFCP)});
    if (!fcp.isEmpty()) fcp << QStringLiteral(" / ");
    if (t.vFCPST != 0)
        fcp << Format(QStringLiteral("Total do FCP ST = %s"),
                      {FormatCurr(QStringLiteral("###,##0.00"), t.vFCPST)});
    const QString textoFCP = fcp.join(u' ').trimmed();
    if (!textoFCP.isEmpty()) linhas << textoFCP;
    NFe.infAdic.infAdFisco = linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void PreencherInformacoesContribuinte(TNFe& NFe, const TFontesEmissaoNFe& F) {
    TDocumentosFiscais& nota = F.Nota;
    QString prefixo;
    if (LogicoColuna(nota, QStringLiteral("destacar_trib_ibpt"))) {
        auto q = Consultar(F.Contexto,
                           QStringLiteral("select * from tabela_ibptax where id = :id and current_date between "
                                          "dt_vigencia_ini and dt_vigencia_fin"),
                           {{QStringLiteral("id"), F.Config.GetTabelaIBPTId()}});
        if (!q->IsEmpty()) {
            if (nota.GetVrTotImp() != 0 && nota.GetValorContabil() != 0)
                prefixo = Format(QStringLiteral("Trib aprox R$: %.2n Fed, %.2n Est e %.2n Mun Fonte: %s %s"),
                                 {nota.GetVrTotImpFed(), nota.GetVrTotImpEst(), nota.GetVrTotImpMun(),
                                  q->FieldByName(QStringLiteral("fonte")).AsString(),
                                  q->FieldByName(QStringLiteral("chave")).AsString()});
            prefixo += QStringLiteral("\r\n");
        }
    }
    NFe.infAdic.infCpl = prefixo + VarToStr(nota.GetObservacao());
}

}  // namespace uEmissaoNFeTotais_impl

void PreencherTotais(TNFe& NFe, const TFontesEmissaoNFe& Fontes, const TSomasEmissaoNFe& Somas) {
    using namespace uEmissaoNFeTotais_impl;
    PreencherRetencoes(NFe, Fontes.Nota);
    PreencherICMSTot(NFe, Fontes, Somas);
    PreencherTransporte(NFe, Fontes);
    PreencherExportacaoERespTec(NFe, Fontes);
    PreencherCobrancaEPagamentos(NFe, Fontes);
    PreencherInformacoesFisco(NFe, Fontes, Somas);
    PreencherInformacoesContribuinte(NFe, Fontes);
}
