#include "uEmissaoNFe.h"
#include "uEmissaoNFeComum.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <KitNFe.Classes.h>
#include <Math.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmBaseProdutos.h>
#include <dmConfigEmpresa.h>
#include <dmDocumentosFiscais.h>
#include <dmEmpresas.h>
#include <dmNCM.h>
#include <uRegrasFiscais.h>
#include <uAppCore.h>
#include <uAppCoreLogger.h>

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

namespace uEmissaoNFeItens_impl {

using namespace uEmissaoNFe_impl;

// What a situation code fills of the ICMS group, beyond the code itself.
enum Grupo : unsigned {
    ModBC = 1u << 0,        // modBC "3"
    RedBC = 1u << 1,        // pRedBC from the line's reduction factor
    Proprio = 1u << 2,      // vBC, pICMS, vICMS
    FCP = 1u << 3,          // vBCFCP, pFCP, vFCP
    ModBCST = 1u << 4,      // modBCST "4"
    MVA = 1u << 5,          // pMVAST
    RedBCSTZero = 1u << 6,  // pRedBCST 0
    ST = 1u << 7,           // vBCST, pICMSST, vICMSST
    FCPST = 1u << 8,        // vBCFCPST, pFCPST, vFCPST
    CEST = 1u << 9,
    CESTComST = 1u << 10,  // CEST only when vICMSST is not 0
    STZerado = 1u << 11,   // vICMSST, vBCST, vBCFCPST, vFCPST 0
    Retido = 1u << 12,     // the ICMS withheld before (CST 60, CSOSN 500)
};

struct TSituacaoICMS {
    const char* Codigo;  // characters 2 and 3 of the line's cst
    TCSTIcms CST;
    unsigned Grupos;
};

constexpr TSituacaoICMS SituacoesNormais[] = {
    {"00", TCSTIcms::c00, ModBC | Proprio | FCP},
    {"10", TCSTIcms::c10, CEST | ModBCST | ST | MVA | ModBC | Proprio | FCP | FCPST},
    {"20", TCSTIcms::c20, ModBC | RedBC | Proprio | FCP},
    {"30", TCSTIcms::c30, CEST | MVA | ModBCST | ST | FCPST},
    {"40", TCSTIcms::c40, 0},
    {"41", TCSTIcms::c41, STZerado},
    {"50", TCSTIcms::c50, STZerado},
    {"51", TCSTIcms::c51, RedBC | Proprio | FCP},
    {"60", TCSTIcms::c60, CEST | Retido},
    {"70", TCSTIcms::c70, CEST | ModBC | RedBC | Proprio | ModBCST | MVA | RedBCSTZero | ST | FCP | FCPST},
    {"90", TCSTIcms::c90, Proprio | MVA | RedBCSTZero | ST | FCP | FCPST | CESTComST},
};

// Simples Nacional; the taxed situations ("00", "20") and "41" are decided
// apart (exports, revenue and credit), as the note engines show their CSOSN.
struct TSituacaoSN {
    const char* Codigo;
    TCSOSNIcms CSOSN;
    unsigned Grupos;
};

constexpr TSituacaoSN SituacoesSimples[] = {
    {"40", TCSOSNIcms::c400, 0},
    {"60", TCSOSNIcms::c500, CEST | Retido},
    {"30", TCSOSNIcms::c202, ModBCST | MVA | RedBCSTZero | ST | CEST},
    {"90", TCSOSNIcms::c900, ModBC | Proprio | RedBC | ModBCST | MVA | RedBCSTZero | ST | CESTComST},
};

void AplicarGrupos(unsigned Grupos, TNotas_Items& L, TDetCollectionItem& Det, const QString& Cest) {
    TICMS& icms = Det.imposto.ICMS;
    if (Grupos & ModBC) icms.modBC = TmodBC::c3;
    if (Grupos & RedBC) icms.pRedBC = Currency((1 - L.GetFatorRed()) * 100);
    if (Grupos & Proprio) {
        icms.vBC = L.GetVrBaseICMS();
        icms.pICMS = Currency(L.GetPercICMS());
        icms.vICMS = L.GetVrICMS();
    }
    if (Grupos & FCP) {
        icms.vBCFCP = L.GetVrBaseFCP();
        icms.pFCP = Currency(L.GetPercFCP());
        icms.vFCP = L.GetVrFCP();
    }
    if (Grupos & ModBCST) icms.modBCST = TmodBCST::c4;
    if (Grupos & MVA) icms.pMVAST = Currency(L.GetMVA());
    if (Grupos & RedBCSTZero) icms.pRedBCST = 0;
    if (Grupos & ST) {
        icms.vBCST = L.GetVrBaseICMSST();
        icms.pICMSST = Currency(L.GetPercICMSST());
        icms.vICMSST = L.GetVrICMSST();
    }
    if (Grupos & FCPST) {
        icms.vBCFCPST = L.GetVrBaseFCPST();
        // The line's FCP-ST rate; a line stored before it was kept apart has
        // the own FCP rate for both.
        const double percST = L.GetPercFCPST();
        icms.pFCPST = Currency(percST > 0 ? percST : L.GetPercFCP());
        icms.vFCPST = L.GetVrFCPST();
    }
    if (Grupos & STZerado) icms.vICMSST = icms.vBCST = icms.vBCFCPST = icms.vFCPST = 0;
    if (Grupos & Retido) {
        icms.vBCST = 0;
        icms.pST = Currency(L.GetPercST());
        icms.vICMSSubstituto = L.GetVrICMSSubstituto();
        icms.vBCFCPSTRet = L.GetVrBaseFCPSTRet();
        icms.pFCPSTRet = Currency(L.GetPercFCPSTRet());
        icms.vFCPSTRet = L.GetVrFCPSTRet();
        icms.pRedBCEfet = Currency(L.GetPercBaseRedEfet());
        icms.vBCEfet = L.GetVrBaseEfet();
        icms.pICMSEfet = Currency(L.GetPercICMSEfet());
        icms.vICMSEfet = L.GetVrICMSEfet();
        icms.vICMSST = 0;
    }
    if ((Grupos & CEST) || ((Grupos & CESTComST) && icms.vICMSST != 0)) Det.prod.CEST = Cest;
}

[[noreturn]] void CSTNaoPreparado(const QString& Produto, const QString& CST) {
    throw Exception(Format(QStringLiteral("Erro: Atenção, o sistema não está preparado para CST do produto %s: '%s'"),
                           {Produto, CST}));
}

void PreencherICMSNormal(TNotas_Items& L, TDetCollectionItem& Det, const QString& CST, const QString& Produto,
                         const QString& Cest) {
    for (const TSituacaoICMS& s : SituacoesNormais) {
        if (CST != QLatin1String(s.Codigo)) continue;
        Det.imposto.ICMS.CST = s.CST;
        AplicarGrupos(s.Grupos, L, Det, Cest);
        return;
    }
    CSTNaoPreparado(Produto, CST);
}

void PreencherICMSSimples(TNotas_Items& L, TDetCollectionItem& Det, const QString& CST, const QString& Produto,
                          const QString& Cest, TConfig& Cfg, TSomasEmissaoNFe& Somas) {
    TICMS& icms = Det.imposto.ICMS;
    if (CST == QStringLiteral("41") || CST == QStringLiteral("00") || CST == QStringLiteral("20")) {
        if (L.GetCFOP().startsWith(u'7')) {
            icms.CSOSN = TCSOSNIcms::c300;
        } else if (Cfg.GetFat12Meses() < Cfg.GetLimIsencaoSN() - 0.0001) {
            icms.CSOSN = TCSOSNIcms::c103;
        } else if (Cfg.GetAliqCredSN() == 0) {
            icms.CSOSN = TCSOSNIcms::c102;
        } else {
            icms.CSOSN = TCSOSNIcms::c101;
            const double aliquota = Cfg.GetAliqCredSN();
            icms.pCredSN = Currency(aliquota);
            icms.vCredICMSSN = AplicarPercentual(Det.prod.vProd - Det.prod.vDesc, aliquota, TRegraDinheiro::ABNT, 4);
            Somas.vCredSN += icms.vCredICMSSN;
        }
        return;
    }
    for (const TSituacaoSN& s : SituacoesSimples) {
        if (CST != QLatin1String(s.Codigo)) continue;
        icms.CSOSN = s.CSOSN;
        AplicarGrupos(s.Grupos, L, Det, Cest);
        return;
    }
    CSTNaoPreparado(Produto, CST);
}

QString Numero(Currency Valor) { return FormatCurr(QStringLiteral("###,###,##0.00"), Valor); }

void AcrescentarLinha(QString& Texto, const QString& Linha) {
    if (!Texto.isEmpty()) Texto += QStringLiteral("\r\n");
    Texto += Linha;
}

// The FCP amounts spelt out for the DANFE reader.
void TextoFCP(TDetCollectionItem& Det) {
    const TICMS& icms = Det.imposto.ICMS;
    QStringList textos;
    if (icms.vFCP != 0)
        textos << Format(QStringLiteral("Base FCP = %s / Percentual FCP = %s / Valor FCP = %s"),
                         {Numero(icms.vBCFCP), Numero(icms.pFCP), Numero(icms.vFCP)});
    if (!textos.isEmpty()) textos << QStringLiteral(" / ");
    if (icms.vFCPST != 0)
        textos << Format(QStringLiteral("Base FCP ST = %s / Percentual FCP ST = %s / Valor FCP ST = %s"),
                         {Numero(icms.vBCFCPST), Numero(icms.pFCPST), Numero(icms.vFCPST)});
    if (!textos.isEmpty()) AcrescentarLinha(Det.infAdProd, textos.join(u' ').trimmed());
}

// Breaks after a blank, hyphen or tab once a line passes MaxCol, never inside
// quotes, as the old program's text wrapping did.
QString QuebrarTexto(const QString& Texto, int MaxCol) {
    QString r, linha;
    qsizetype quebra = 0;
    QChar aspa;
    for (QChar c : Texto) {
        linha += c;
        if (!aspa.isNull()) {
            if (c == aspa) aspa = QChar();
        } else if (c == u'"' || c == u'\'') {
            aspa = c;
        } else if (c == u' ' || c == u'-' || c == u'\t') {
            quebra = linha.length();
        }
        if (linha.length() > MaxCol && quebra > 0 && quebra < linha.length()) {
            r += linha.left(quebra) + QStringLiteral("\r\n");
            linha = linha.mid(quebra);
            quebra = 0;
        }
    }
    return r + linha;
}

void PreencherTextoItem(TDetCollectionItem& Det, TBaseProdutos& Produto, TNotas_Items& L, const TFontesEmissaoNFe& F,
                        const TSomasEmissaoNFe& Somas) {
    const QString codigo = L.GetCodProduto();
    const QString fiscal = Produto.GetDescricaoFiscal(), descricao = Produto.GetDescricao();
    if (fiscal.length() > 500 &&
        Perguntar(F.Pergunta,
                  Format(QStringLiteral("Descrição maior que o máximo permitido para emissão da NF-e. Produto: %s. "
                                        "\r (Observação: se continuar a descrição será cortada para o tamanho "
                                        "maximo permitido pela NF-e que é de 500 caracteres). \rDeseja continuar "
                                        "mesmo assim?"),
                         {codigo}),
                  QStringLiteral("Validar descricao de itens"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        Abort();
    QString texto =
        fiscal.startsWith(descricao, Qt::CaseInsensitive) ? fiscal.mid(descricao.length()).trimmed() : fiscal.trimmed();

    if (F.Config.GetCodCliente() == 4 && TBaseProdutos::PossuiSerialProducao(codigo, F.Contexto.Transaction)) {
        auto q = Consultar(F.Contexto,
                           QStringLiteral("Select serial From produtos_lotes_seriais ps\n"
                                          "inner join produtos_lotes pl on (ps.lote_id = pl.id)\n"
                                          "Where nota_id = :pnota_id and pl.acodproduto = :pcodproduto"),
                           {{QStringLiteral("pnota_id"), F.Nota.GetID()}, {QStringLiteral("pcodproduto"), codigo}});
        if (!q->IsEmpty()) {
            texto += L.GetQtde() != 1 ? QStringLiteral(" Ns SERIAIS: ") : QStringLiteral(" No SERIAL: ");
            for (; !q->Eof(); q->Next()) texto += u'[' + q->FieldByName(QStringLiteral("serial")).AsString() + u']';
        }
    }

    if (!texto.isEmpty()) {
        static const QRegularExpression fimDeLinha(QStringLiteral("\r\n|\r|\n"));
        const QString quebrado = QuebrarTexto(texto.replace(QStringLiteral("\r\n"), QStringLiteral(" ")), 120);
        Det.infAdProd += quebrado.left(500).split(fimDeLinha).join(QString());
    }

    if (F.Config.GetColocarReferInfAdProd() && !Somas.NaoDestacarReferencia)
        AcrescentarLinha(Det.infAdProd, QStringLiteral("REF: ") + Produto.GetReferencia());
}

void PreencherDI(TDetCollectionItem& Det, TNotas_Items& L, int NotaID) {
    TNotas_Itens_DI& dis = L.ItensDI();
    dis.FindByNotaItem(NotaID, L.GetItemID(), QVariant());
    for (dis.First(); !dis.Eof(); dis.Next()) {
        TDICollectionItem& di = Det.prod.DI.New();
        di.nDI = dis.GetDocumento();
        di.dDI = dis.GetDataRegistro();
        di.xLocDesemb = dis.GetLocalDesembaraco();
        di.UFDesemb = dis.GetUFDesembaraco();
        di.dDesemb = dis.GetDataDesembaraco();
        di.cExportador = dis.GetCodigoExportador();
        bool ok = false;
        di.tpViaTransp = StrTotpViaTransp(ok, QString::number(dis.GetViaTransporte()));
        di.vAFRMM = dis.GetVrAFRMM();
        switch (dis.GetFormaImportacao()) {
            case 1:
                di.tpIntermedio = TtpIntermedio::c1;
                break;
            case 2:
                di.tpIntermedio = TtpIntermedio::c2;
                break;
            case 3:
                di.tpIntermedio = TtpIntermedio::c3;
                break;
            default:
                break;
        }
        di.CNPJCPF = dis.GetCNPJ();
        di.UFTerceiro = dis.GetUFTerceiro();
        TNotas_Itens_DI_Adicoes& adicoes = dis.Adicoes();
        adicoes.FindByDI(dis.GetID(), QVariant());
        for (adicoes.First(); !adicoes.Eof(); adicoes.Next()) {
            TAdiCollectionItem& adi = di.adi.New();
            adi.nAdicao = adicoes.GetNumero();
            adi.nSeqAdic = adicoes.GetNumSeq();
            adi.cFabricante = adicoes.GetCodFabrEstrang();
            adi.vDescDI = adicoes.GetVrDesconto();
            adi.nDraw = adicoes.GetNumDrawback();
        }
    }
}

// PIS and COFINS share their situation classes; only the messages differ.
enum class TClassePisCofins { ComValores, SoCST, Invalido };

TClassePisCofins ClassePisCofins(const QString& CST) {
    static const QStringList soCST{QStringLiteral("04"), QStringLiteral("06"), QStringLiteral("07"),
                                   QStringLiteral("08"), QStringLiteral("09")};
    if (CST == QStringLiteral("05")) return TClassePisCofins::Invalido;
    return soCST.contains(CST) ? TClassePisCofins::SoCST : TClassePisCofins::ComValores;
}

void PreencherPisCofins(TDetCollectionItem& Det, TNotas_Items& L, TSomasEmissaoNFe& Somas) {
    TPIS& pis = Det.imposto.PIS;
    pis.CST = StrToCSTPIS(L.GetCSTPIS());
    switch (ClassePisCofins(CSTPISToStr(pis.CST))) {
        case TClassePisCofins::Invalido:
            throw Exception(
                Format(QStringLiteral("Erro: Código CST PIS do item %d inválido ou não informado."), {L.GetItemID()}));
        case TClassePisCofins::ComValores:
            pis.vBC = L.GetVrBasePIS();
            pis.pPIS = Currency(L.GetPercPIS());
            pis.vPIS = L.GetVrPIS();
            Somas.vPIS += pis.vPIS;
            break;
        case TClassePisCofins::SoCST:
            break;
    }
    TCOFINS& cofins = Det.imposto.COFINS;
    cofins.CST = StrToCSTCOFINS(L.GetCSTCOFINS());
    switch (ClassePisCofins(CSTCOFINSToStr(cofins.CST))) {
        case TClassePisCofins::Invalido:
            throw Exception(Format(QStringLiteral("Erro: Código CST COFINS do item %s não informado."),
                                   {QString::number(L.GetItemID())}));
        case TClassePisCofins::ComValores:
            cofins.vBC = L.GetVrBaseCOFINS();
            cofins.pCOFINS = Currency(L.GetPercCOFINS());
            cofins.vCOFINS = L.GetVrCOFINS();
            Somas.vCOFINS += cofins.vCOFINS;
            break;
        case TClassePisCofins::SoCST:
            break;
    }
}

// The CEST an NCM gives the products registered without one; each NCM of
// the note is read once, and the NCM object is made only when one is read
// (most products carry their CEST).
class TCESTPorNCM {
public:
    explicit TCESTPorNCM(TDBContext Ctx) : Contexto(std::move(Ctx)) {}
    QString CEST(const QString& Codigo) {
        const auto lido = Lidos.constFind(Codigo);
        if (lido != Lidos.cend()) return *lido;
        if (!NCM) NCM = std::make_unique<TNCM>(nullptr, Contexto);
        const QString cest = NCM->FindByKey(Codigo) ? NCM->GetCEST() : QString();
        Lidos.insert(Codigo, cest);
        return cest;
    }

private:
    TDBContext Contexto;
    std::unique_ptr<TNCM> NCM;
    QHash<QString, QString> Lidos;
};

void PreencherMercadoria(TDetCollectionItem& Det, TBaseProdutos& Produto, TNotas_Items& L, TNFe& NFe,
                         const TFontesEmissaoNFe& F, TSomasEmissaoNFe& Somas, TCESTPorNCM& CESTs) {
    TProd& prod = Det.prod;
    Somas.vProdMercadorias += prod.vProd;
    const QString codigo = Produto.GetCodProduto(), barras = Produto.GetCodBarras();
    const bool gtin =
        (barras.length() == 8 || barras.length() == 12 || barras.length() == 13 || barras.length() == 14) &&
        barras != codigo;
    prod.cEAN = gtin ? barras : QStringLiteral("SEM GTIN");
    prod.cEANTrib = prod.cEAN;
    const QString ncm = L.GetCodNCM();
    if (!ncm.isEmpty()) prod.NCM = ncm.left(8);
    QString cest = Produto.GetCEST();
    if (cest.isEmpty() && !prod.NCM.isEmpty()) cest = CESTs.CEST(prod.NCM);
    const QString cst = L.GetCST();
    Det.imposto.ICMS.orig = StrToorig(cst.left(1));
    const QString situacao = cst.mid(1, 2);

    // A MEI (CRT 4) shows the CSOSN as the Simples Nacional does: the
    // schema's ICMSSN groups are the only ones either may send.
    if (NFe.Emit.CRT == TCRT::c1 || NFe.Emit.CRT == TCRT::c4) {
        // SEFAZ's schema wants the NCM of every item, whatever the regime.
        if (ncm.isEmpty())
            throw uAppCore::EValidationError(Format(QStringLiteral("Código NCM do produto %s não informado"), {codigo}));
        PreencherICMSSimples(L, Det, situacao, codigo, cest, F.Config, Somas);
        Det.imposto.PIS.CST = TCSTPIS::c99;
        Det.imposto.COFINS.CST = TCSTCofins::c99;
        return;
    }
    PreencherICMSNormal(L, Det, situacao, codigo, cest);
    TextoFCP(Det);
    if (ncm.isEmpty())
        throw uAppCore::EValidationError(Format(
            QStringLiteral("Código NCM do produto %s não informado. Impossível obter o CST PIS/COFINS"), {codigo}));
    PreencherPisCofins(Det, L, Somas);
}

void PreencherServico(TDetCollectionItem& Det, TBaseProdutos& Produto, TSomasEmissaoNFe& Somas) {
    TISSQN& iss = Det.imposto.ISSQN;
    iss.vBC = Det.prod.vProd - Det.prod.vDesc;
    const double aliquota = Produto.GetISS();
    if (aliquota == 0)
        throw uAppCore::EValidationError(Format(QStringLiteral("Erro: Percentual de ISS inválido: %s-%s"),
                                                {Produto.GetCodProduto(), Produto.GetDescricao()}));
    iss.vAliq = Currency(aliquota);
    iss.vISSQN = AplicarPercentual(iss.vBC, aliquota, TRegraDinheiro::ABNT, 4);
    const QString classificacao = VarToStr(Produto.GetFieldValue(QStringLiteral("class_fiscal_servico"))).trimmed();
    if (classificacao.isEmpty())
        throw uAppCore::EValidationError(Format(QStringLiteral("Erro: Classificação do serviço inválido: %s-%s"),
                                                {Produto.GetCodProduto(), Produto.GetDescricao()}));
    iss.cListServ = classificacao;
    Somas.vBCServicos += iss.vBC;
}

// An issuer that is not an industry carries the line's IPI in vOutro (see
// PreencherProduto): a taxed IPI group of its own would count it twice in the
// item's total and leave the note's vIPI, which is zero, short of the items'
// sum (SEFAZ rule W12-10, rejection 538).
void PreencherIPIeII(TDetCollectionItem& Det, TNotas_Items& L, bool Industria) {
    const QString cst = L.GetCSTIPI();
    if (!L.GetCFOP().startsWith(u'3') && cst.trimmed().isEmpty()) return;
    const bool tributado = !cst.isEmpty() && QStringLiteral("00,49,50,99").contains(cst);
    if (Industria || !tributado) {
        TIPI& ipi = Det.imposto.IPI;
        bool ok = false;
        ipi.CST = StrToCSTIPI(ok, cst);
        if (tributado) {
            ipi.vBC = L.GetVrBaseIPI();
            ipi.pIPI = Currency(L.GetPercIPI());
            ipi.vIPI = L.GetValorIPI();
        }
    }
    TII& ii = Det.imposto.II;
    ii.vBC = L.GetVrBaseII();
    ii.vDespAdu = L.GetVrDespAdu();
    ii.vII = L.GetVrII();
    ii.vIOF = L.GetVrIOF();
}

void PreencherReforma(TDetCollectionItem& Det, TNotas_Items& L) {
    TIBSCBS& ibscbs = Det.imposto.IBSCBS;
    ibscbs.CST = StrToCSTIBSCBS(L.GetCSTIBSCBS());
    ibscbs.cClassTrib = L.GetClassTribIBSCBS();
    TgIBSCBS& g = ibscbs.gIBSCBS;
    g.vBC = L.GetVrBaseIBSCBS();
    g.gIBSUF.pIBSUF = L.GetPercIBSUF();
    g.gIBSUF.vIBSUF = L.GetVrIBSUF();
    g.gIBSMun.pIBSMun = L.GetPercIBSMun();
    g.gIBSMun.vIBSMun = L.GetVrIBSMun();
    g.vIBS = g.gIBSUF.vIBSUF + g.gIBSMun.vIBSMun;
    g.gCBS.pCBS = L.GetPercCBS();
    g.gCBS.vCBS = L.GetVrCBS();
}

// A note that carries the IBS/CBS group carries it on every item (LC
// 214/2025, art. 348, and NT 2025.002-RTC, group UB): the writer leaves the
// group out of a line without CST or cClassTrib, so such a line stops the
// note here, before it is signed and sent. The codes come from the note type
// (or the product's NCM): the message names the type to mend.
void ExigirClassificacaoReforma(const TNFe& NFe, const TFontesEmissaoNFe& F, TNotas_Items& L) {
    QStringList faltam;
    if (L.GetCSTIBSCBS().trimmed().isEmpty()) faltam << QStringLiteral("CST do IBS/CBS");
    if (L.GetClassTribIBSCBS().trimmed().isEmpty()) faltam << QStringLiteral("cClassTrib");
    if (faltam.isEmpty()) return;
    const QVariant tipo = F.Nota.GetTipoNotaID();
    QString descricao;
    if (!VarIsClear(tipo)) {
        auto q = Consultar(F.Contexto, QStringLiteral("select adescricao from tipos_nota where id = :id"),
                           {{QStringLiteral("id"), tipo}});
        if (!q->Eof()) descricao = q->Fields()[0].AsString().trimmed();
    }
    const QString nomeTipo = VarIsClear(tipo) ? QStringLiteral("(não informado)")
                                              : descricao.isEmpty() ? VarToStr(tipo)
                                                                    : VarToStr(tipo) + QStringLiteral(" - ") + descricao;
    throw uAppCore::EValidationError(
        QString::fromUtf8("A partir de %5 a NF-e do emitente de CRT %6 exige o grupo do IBS/CBS em cada item. "
                          "Falta %1 no item %2 (produto %3). Preencha no cadastro do tipo de nota %4, aba Reforma "
                          "Tributária, e carregue o item de novo.")
            .arg(faltam.join(QStringLiteral(" e ")), QString::number(L.GetItemID()), L.GetCodProduto().trimmed(),
                 nomeTipo, QString::number(RegrasFiscais::AnoGrupoIBSCBS(CRTToStr(NFe.Emit.CRT))),
                 CRTToStr(NFe.Emit.CRT)));
}

// The item's total as NT 2025.002-RTC, rule VB01-10, checks it: the goods
// less the discount (and the exempted ICMS when it is deducted), plus what
// the buyer pays on top: ICMS-ST, FCP-ST, the monophase ICMS withheld,
// freight, insurance, other charges, II, IPI, returned IPI, and PIS-ST and
// COFINS-ST when they add to the note. The line's own PIS and COFINS are
// inside its price and stay out. IBS, CBS and IS add from 2027 only: in 2026
// they are shown, not charged.
Currency ValorItemReforma(const TDetCollectionItem& Det, int Ano) {
    const TProd& p = Det.prod;
    const TImposto& i = Det.imposto;
    const TICMS& icms = i.ICMS;
    Currency v = p.vProd - p.vDesc + icms.vICMSST + icms.vFCPST + icms.vICMSMonoReten + p.vFrete + p.vSeg +
                 p.vOutro + i.II.vII + i.IPI.vIPI + Det.vIPIDevol;
    if (icms.indDeduzDeson == TindSimNao::c1) v -= icms.vICMSDeson;
    if (i.PISST.indSomaPISST == TindSomaPISST::c1) v += i.PISST.vPIS;
    if (i.COFINSST.indSomaCOFINSST == TindSomaCOFINSST::c1) v += i.COFINSST.vCOFINS;
    if (Ano > 2026) v += i.IBSCBS.gIBSCBS.vIBS + i.IBSCBS.gIBSCBS.gCBS.vCBS + i.IS.vIS;
    return v;
}

// The year that sets the share of the interstate difference: the note's, or
// for a return (CFOP 6916) the year of the note it returns.
int AnoBaseDifal(const TNFe& NFe, const TFontesEmissaoNFe& F) {
    int ano = YearOf(NFe.ide.dhEmi);
    GetLogger()->Debug(Format(QStringLiteral("Ano Base DIFAL NF-e: %d"), {ano}));
    TNotas_Ref& refs = F.Nota.Ref();
    if (F.Nota.GetCFOP() != QStringLiteral("6916") || refs.IsEmpty()) return ano;
    int chaves = 0;
    for (refs.First(); !refs.Eof(); refs.Next()) {
        if (refs.GetTipo().toUpper() != QStringLiteral("NFE")) continue;
        ano = 2000 + StrToInt(VarToStr(refs.GetChaveAcesso()).mid(2, 2));
        GetLogger()->Debug(Format(QStringLiteral("Ano Base DIFAL NF-e Ref.: %d"), {ano}));
        ++chaves;
    }
    if (chaves >= 2)
        throw uAppCore::EValidationError(QStringLiteral(
            "Erro: Não é permitido mais de uma NFe referenciada para o CFOP 6916. Verifique e tente novamente"));
    return ano;
}

void PreencherDifal(TDetCollectionItem& Det, TNotas_Items& L, int AnoBase) {
    if (L.GetVrICMSUFDest() <= 0) return;
    TICMSUFDest& d = Det.imposto.ICMSUFDest;
    d.pICMSInterPart = AnoBase == 2016 ? 40 : AnoBase == 2017 ? 60 : AnoBase == 2018 ? 80 : 100;
    d.vBCUFDest = L.GetVrBaseICMSUFDest();
    d.pICMSInter = Currency(L.GetPercICMSInter());
    d.pICMSUFDest = Currency(L.GetPercICMSUFDest());
    d.vICMSUFDest = L.GetVrICMSUFDest();
    d.vICMSUFRemet = 0;
    d.vBCFCPUFDest = L.GetVrBaseFCPUFDest();
    d.pFCPUFDest = Currency(L.GetPercFCPUFDest());
    d.vFCPUFDest = L.GetVrFCPUFDest();
}

void PreencherProduto(TDetCollectionItem& Det, TBaseProdutos& Produto, TNotas_Items& L, bool Industria) {
    TProd& p = Det.prod;
    p.nItem = L.GetItemID();
    p.cProd = Produto.GetCodProduto();
    p.xProd = Produto.GetDescricao();
    p.CFOP = L.GetCFOP();
    p.uCom = p.uTrib = L.GetUnidade();
    p.qCom = p.qTrib = Currency(L.GetQtde());
    p.vUnCom = p.vUnTrib = L.GetPreco().ToDouble();  // the model keeps ten decimals
    p.vProd = L.GetSubtotal();
    p.vDesc = L.GetValorDesc();
    p.vOutro = Industria ? L.GetVrDespesas() : L.GetVrDespesas() + L.GetValorIPI();
    p.vFrete = L.GetVrFrete();
    p.vSeg = L.GetVrSeguro();
    p.indTot = TindTot::c1;
    p.nFCI = L.GetNumFCI();
    if (!VarIsClear(L.GetNumPedCpr())) {
        p.xPed = VarToStr(L.GetNumPedCpr());
        p.nItemPed = VarToStr(L.GetNumItPedCpr());
    }
}

// The line's product among those of the note, read at once; a code the set
// does not hold letter for letter (blanks the database ignores, a line not yet
// stored) is looked up alone, as every line once was.
void PosicionarProduto(TBaseProdutos& Produto, const QString& Codigo) {
    if (!Produto.GetDataSet().Locate(QStringLiteral("ACODPRODUTO"), Codigo.trimmed())) Produto.FindByKey(Codigo);
}

// item_id of the note's lines with import declarations: the others need no look-up.
QSet<int> LinhasComDI(const TFontesEmissaoNFe& F) {
    auto q = Consultar(F.Contexto,
                       QStringLiteral("select distinct nota_item_id from notas_items_di\n"
                                      "where nota_id = :nota_id and nota_item_id is not null"),
                       {{QStringLiteral("nota_id"), F.Nota.GetID()}});
    QSet<int> linhas;
    for (; !q->Eof(); q->Next()) linhas.insert(q->Fields()[0].AsInteger());
    return linhas;
}

void PreencherLinha(TNFe& NFe, const TFontesEmissaoNFe& F, TSomasEmissaoNFe& Somas, TBaseProdutos& Produto,
                    TCESTPorNCM& CESTs, const QSet<int>& ComDI, bool Industria, bool Reforma,
                    bool TributoAproximado, std::optional<int>& AnoDifal) {
    TNotas_Items& L = F.Nota.Items();
    PosicionarProduto(Produto, L.GetCodProduto());
    TDetCollectionItem& det = NFe.det.New();
    PreencherProduto(det, Produto, L, Industria);
    PreencherTextoItem(det, Produto, L, F, Somas);
    if (ComDI.contains(L.GetItemID())) PreencherDI(det, L, F.Nota.GetID());
    if (TributoAproximado) det.imposto.vTotTrib = L.GetVrTotImp();
    if (!L.GetLote().trimmed().isEmpty()) {
        TMedCollectionItem& med = det.prod.med.New();
        med.nLote = L.GetLote();
        med.qLote = Currency(L.GetQtde());
        med.dFab = L.GetDataFabricacao();
        med.dVal = L.GetDataVencimento();
        med.vPMC = L.GetValorLiquido();
    }
    const QString anp = VarToStr(L.GetCodANP());
    if (!anp.trimmed().isEmpty()) {
        det.prod.comb.cProdANP = StrToInt(anp);
        det.prod.comb.descANP = VarToStr(L.GetDescANP());
        det.prod.comb.UFCons = VarToStr(L.GetUFConsumo());
    }
    if (Produto.GetTipoProduto() != QStringLiteral("3"))
        PreencherMercadoria(det, Produto, L, NFe, F, Somas, CESTs);
    else
        PreencherServico(det, Produto, Somas);
    PreencherIPIeII(det, L, Industria);
    if (Reforma) {
        ExigirClassificacaoReforma(NFe, F, L);
        PreencherReforma(det, L);
    }
    if (NFe.ide.finNFe == TfinNFe::c4) {
        det.pDevol = Currency(L.GetPercIPIDevolucao());
        det.vIPIDevol = L.GetVrIPIDevolucao();
    }
    if (Reforma) {
        det.vItem = ValorItemReforma(det, AnoReforma(NFe));
        Somas.vItens += det.vItem;
    }
    // The same for every line: read (and checked) at the first.
    if (!AnoDifal) AnoDifal = AnoBaseDifal(NFe, F);
    PreencherDifal(det, L, *AnoDifal);
}

}  // namespace uEmissaoNFeItens_impl

// Every column the helpers above read of a line.
const QString ColunasDosItensNFe = QStringLiteral(
    "id, nota_id, item_id, acodproduto, cfop, aunidade, nqtde, npreco, nsubtotal, nvalordesc, nvalorliquido, "
    "vr_despesas, vr_frete, vr_seguro, num_fci, num_ped_cpr, num_it_ped_cpr, lote, data_fabricacao, data_vencimento, "
    "cod_anp, desc_anp, uf_consumo, vr_tot_imp, cod_ncm, cst, nfator_red, vr_base_icms, npercicms, vr_icms, "
    "vr_base_fcp, perc_fcp, vr_fcp, mva, vr_base_icms_st, perc_icms_st, vr_icms_st, vr_base_fcp_st, perc_fcp_st, "
    "vr_fcp_st, perc_st, vr_icms_substituto, vr_base_fcp_st_ret, perc_fcp_st_ret, vr_fcp_st_ret, perc_base_red_efet, "
    "vr_base_efet, perc_icms_efet, vr_icms_efet, cst_pis, vr_base_pis, perc_pis, vr_pis, cst_cofins, vr_base_cofins, "
    "perc_cofins, vr_cofins, cst_ipi, vr_base_ipi, npercipi, nvaloripi, vr_base_ii, vr_desp_adu, vr_ii, vr_iof, "
    "cst_ibs_cbs, class_trib_ibs_cbs, vr_base_ibs_cbs, perc_ibs_uf, vr_ibs_uf, perc_ibs_mun, vr_ibs_mun, perc_cbs, "
    "vr_cbs, perc_ipi_devolucao, vr_ipi_devolucao, vr_base_icms_uf_dest, perc_icms_inter, perc_icms_uf_dest, "
    "vr_icms_uf_dest, vr_base_fcp_uf_dest, perc_fcp_uf_dest, vr_fcp_uf_dest");

void PreencherItens(TNFe& NFe, const TFontesEmissaoNFe& Fontes, TSomasEmissaoNFe& Somas) {
    using namespace uEmissaoNFeItens_impl;
    TBaseProdutos produto(nullptr, Fontes.Contexto, false, 0);
    produto.LocalizarDaNota(Fontes.Nota.GetID());
    const QSet<int> comDI = LinhasComDI(Fontes);
    TCESTPorNCM cests(Fontes.Contexto);
    const bool industria = Fontes.Empresa.GetEquiparadaIndustria();
    const bool reforma = EnviarReformaTributaria(NFe);
    // Read once a note: each read of a company setting refreshes the settings row.
    const bool aproximado =
        NFe.dest.IE.trimmed().isEmpty() && Fontes.Config.GetMetodoLeiTransp() == QStringLiteral("C");
    TNotas_Items& linhas = Fontes.Nota.Items();
    std::optional<int> anoDifal;
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        PreencherLinha(NFe, Fontes, Somas, produto, cests, comDI, industria, reforma, aproximado, anoDifal);
}
