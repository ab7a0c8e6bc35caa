#include "uEmissaoNFe.h"
#include "uEmissaoNFeComum.h"
#include "uNFe_Util.h"

#include <DateUtils.h>
#include <IB.h>
#include <IBDatabase.h>
#include <KitNFe.Classes.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmClientes.h>
#include <dmConfigEmpresa.h>
#include <dmDocumentosFiscais.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <dmRegioes.h>
#include <fbapi.h>
#include <uAppCore.h>
#include <uAppCoreSistema.h>
#include <uAppCoreString.h>
#include <uRegrasFiscais.h>
#include <uVarConst.h>

#include <QCoreApplication>

namespace uEmissaoNFe_impl {

QVariant Coluna(TDocumentosFiscais& Nota, const QString& Nome) {
    TField& campo = Nota.FieldByName(Nome);
    return campo.IsNull() ? QVariant() : campo.Value();
}

QString TextoColuna(TDocumentosFiscais& Nota, const QString& Nome) { return VarToStr(Coluna(Nota, Nome)); }

bool LogicoColuna(TDocumentosFiscais& Nota, const QString& Nome) {
    TField& campo = Nota.FieldByName(Nome);
    return !campo.IsNull() && campo.AsBoolean();
}

std::unique_ptr<TIBQuery> Consultar(const TDBContext& Contexto, const QString& Sql, const QVariantMap& Parametros) {
    auto q = std::make_unique<TIBQuery>();
    q->SetDatabase(Contexto.Database);
    q->SetTransaction(Contexto.Transaction);
    q->SQL().SetText(Sql);
    for (auto it = Parametros.cbegin(); it != Parametros.cend(); ++it) q->ParamByName(it.key()).SetValue(*it);
    q->Open();
    return q;
}

QVariant ValorUnico(const TDBContext& Contexto, const QString& Sql, const QString& Parametro, const QVariant& Valor) {
    fb::Transaction& transacao = Contexto.Transaction->Handle();
    return IBCall([&] {
        const auto cursor =
            Contexto.Database->Attachment().Prepare(transacao, Sql)->Open(transacao, {{Parametro, Valor}});
        fb::Row linha;
        return cursor->Fetch(linha) && !linha.isEmpty() ? linha.at(0) : QVariant();
    });
}

// A text bound as the key column's own type would be refused when longer
// than the column instead of matching nothing: it goes cast to its length,
// as the registries bind their keys.
QString ChaveTexto(const QString& Parametro, const QString& Valor) {
    return QStringLiteral("cast(:%1 as varchar(%2))").arg(Parametro).arg(qMax<qsizetype>(1, Valor.size()));
}

QString CodigoUF(const TDBContext& Contexto, const QString& UF) {
    return VarToStr(ValorUnico(Contexto,
                               QStringLiteral("select acoduf from regioes where auf = ") +
                                   ChaveTexto(QStringLiteral("auf"), UF),
                               QStringLiteral("auf"), UF));
}

QString Digitos(const QString& Texto) { return TString::FilterChars(Texto, u"0123456789", true); }

QString Telefone(const QString& Texto, const QString& Mensagem) {
    const QString fone = Digitos(Texto);
    if (fone.length() > 14) throw uAppCore::EValidationError(Mensagem);
    return fone;
}

bool EnviarReformaTributaria(const TNFe& NFe) {
    // The note's own date decides, not the day it is sent; who owes the
    // groups from when is the shared rule's.
    return RegrasFiscais::LevaGrupoIBSCBS(CRTToStr(NFe.Emit.CRT), AnoReforma(NFe), NFe.ide.tpAmb == taProducao);
}

int AnoReforma(const TNFe& NFe) { return YearOf(NFe.ide.dhEmi.Value() > 0 ? NFe.ide.dhEmi : Now()); }

void PreencherExportacaoERespTec(TNFe& NFe, const TFontesEmissaoNFe& Fontes) {
    TDocumentosFiscais& nota = Fontes.Nota;
    // Only a Null or non-empty state of shipment counts: the empty text means no export.
    const QVariant ufEmbarque = Coluna(nota, QStringLiteral("uf_embarque"));
    if (VarIsClear(ufEmbarque) || !VarToStr(ufEmbarque).isEmpty()) {
        NFe.exporta.UFSaidaPais = VarToStr(ufEmbarque);
        NFe.exporta.xLocExporta = TextoColuna(nota, QStringLiteral("local_embarque"));
        NFe.exporta.xLocDespacho = TextoColuna(nota, QStringLiteral("local_despacho"));
    }

    TConfig& cfg = Fontes.Config;
    const QString cnpj = cfg.GetCNPJSoftwareHouse(), contato = cfg.GetContatoSoftwareHouse(),
                  email = cfg.GetEmailSoftwareHouse(), fone = cfg.GetFoneSoftwareHouse();
    if (cnpj.trimmed().isEmpty() || contato.trimmed().isEmpty() || email.trimmed().isEmpty() ||
        fone.trimmed().isEmpty())
        return;
    TinfRespTec& resp = NFe.infRespTec;
    resp.CNPJ = cnpj;
    resp.xContato = contato;
    resp.email = email;
    resp.fone = fone;
    if (!cfg.GetIdCSRTSoftwareHouse().trimmed().isEmpty()) {
        resp.idCSRT = StrToInt(cfg.GetIdCSRTSoftwareHouse().trimmed());
        resp.hashCSRT = cfg.GetHashCSRTSoftwareHouse();
    }
}

}  // namespace uEmissaoNFe_impl

namespace uEmissaoNFeIdentificacao_impl {

using namespace uEmissaoNFe_impl;

const QString Brasil = QStringLiteral("1058");

// The operation's text as the registry of operations keeps it, cut to what
// natOp takes; empty for a note without CFOP or an unknown one.
QString NaturezaOperacao(const TDBContext& Contexto, const QString& CFOP) {
    if (CFOP.isEmpty()) return {};
    return VarToStr(ValorUnico(Contexto,
                               QStringLiteral("select adescnatope from operacoes where acodnatope = ") +
                                   ChaveTexto(QStringLiteral("cfop"), CFOP),
                               QStringLiteral("cfop"), CFOP))
        .left(60);
}

void PreencherIde(TNFe& NFe, const TFontesEmissaoNFe& F) {
    TDocumentosFiscais& nota = F.Nota;
    TEmpresas& empresa = F.Empresa;
    TConfig& cfg = F.Config;
    TIde& ide = NFe.ide;

    const QString uf = empresa.GetUF(), codUF = CodigoUF(F.Contexto, uf);
    ide.cUF = StrToIntMsg(
        codUF, Format(QStringLiteral("Codigo da UF %s não é válido: '%s'. Corrija o código no cadastro de regiões."),
                      {uf, codUF}));
    const QString modelo = nota.GetModelo();
    const bool nfce = modelo == QStringLiteral("65");
    ide.mod = StrToIntMsg(modelo, QStringLiteral("Modelo da NFe/NFCe inválido"));
    ide.serie = StrToIntMsg(nota.GetSerie(), QStringLiteral("Série da NFe/NFCe inválido"));
    ide.nNF = StrToIntMsg(nota.GetDocumento(), QStringLiteral("Número da NFe/NFCe inválido"));
    ide.dhEmi = nota.GetDataVendaAsDateTime();
    const QVariant saida = nota.GetDataEntSaid();
    ide.dhSaiEnt = VarIsClear(saida) ? TDateTime() : VarToDateTime(saida);
    const Byte modo = cfg.GetModoEmissaoNFe();
    ide.tpEmis = TKitTipoEmissao(modo);
    // The settings page offers the landscape DANFE (forma_danfe 2); the note
    // carries it so that the DANFE program draws it so. Any other value,
    // Null included, keeps the portrait.
    ide.tpImp = nfce ? tiNFCe : cfg.GetFormaDANFE() == 2 ? tiPaisagem : tiRetrato;
    if (!nfce && modo != 0) {
        ide.dhCont = cfg.GetDhCont();
        ide.xJust = cfg.GetFraseConting();
    }
    ide.cNF = GerarCodigoNumerico(empresa.GetCGC(), ide.nNF, ide.serie);
    ide.natOp = NaturezaOperacao(F.Contexto, nota.GetCFOP());
    const QString tipo = nota.GetTipo();
    if (nfce)
        ide.tpNF = TtpNF::c1;
    else if (tipo == QStringLiteral("E"))
        ide.tpNF = TtpNF::c0;
    else if (tipo == QStringLiteral("S"))
        ide.tpNF = TtpNF::c1;
    const QString cfop = nota.GetCFOP();
    switch (cfop.isEmpty() ? u' ' : cfop.at(0).unicode()) {
        case u'1':
        case u'5':
            ide.idDest = TidDest::c1;
            break;
        case u'2':
        case u'6':
            ide.idDest = TidDest::c2;
            break;
        case u'3':
        case u'7':
            ide.idDest = TidDest::c3;
            break;
        default:
            break;
    }
    const QString municipio = empresa.GetCodMunicipio();
    ide.cMunFG =
        StrToIntMsg(municipio, Format(QStringLiteral("Código do município da Empresa inválido: '%s'"), {municipio}));
}

void PreencherReferencias(TNFe& NFe, const TFontesEmissaoNFe& F) {
    TNotas_Ref& refs = F.Nota.Ref();
    if (refs.IsEmpty()) return;
    for (refs.First(); !refs.Eof(); refs.Next()) {
        TNFrefCollectionItem& ref = NFe.ide.NFref.New();
        const QString tipo = refs.GetTipo().toUpper();
        if (tipo == QStringLiteral("NFE")) {
            ref.refNFe = VarToStr(refs.GetChaveAcesso());
        } else if (tipo == QStringLiteral("NF")) {
            ref.refNF.cUF = StrToInt(CodigoUF(F.Contexto, VarToStr(refs.GetUF())));
            ref.refNF.AAMM = VarToStr(refs.GetAAMM());
            ref.refNF.CNPJ = VarToStr(refs.GetCNPJ());
            ref.refNF.mod = StrToInt(VarToStr(refs.GetModelo()));
            ref.refNF.serie = StrToInt(VarToStr(refs.GetSerie()));
            ref.refNF.nNF = StrToInt(VarToStr(refs.GetDocumento()));
        } else if (tipo == QStringLiteral("NFP")) {
            ref.refNFP.cUF = StrToInt(CodigoUF(F.Contexto, VarToStr(refs.GetUF())));
            ref.refNFP.AAMM = VarToStr(refs.GetAAMM());
            ref.refNFP.CNPJCPF = VarToStr(VarIsClear(refs.GetCNPJ()) ? refs.GetCPF() : refs.GetCNPJ());
            ref.refNFP.IE = VarToStr(refs.GetIE());
            ref.refNFP.mod = VarToStr(refs.GetModelo());
            ref.refNFP.serie = StrToInt(VarToStr(refs.GetSerie()));
            ref.refNFP.nNF = StrToInt(VarToStr(refs.GetDocumento()));
        } else if (tipo == QStringLiteral("CTE")) {
            ref.refCTe = VarToStr(refs.GetChaveAcesso());
        } else if (tipo == QStringLiteral("ECF")) {
            ref.refECF.mod = TmodECF(StrToInt(VarToStr(refs.GetModelo())));
            ref.refECF.nECF = VarToStr(refs.GetNumECF());
            ref.refECF.nCOO = VarToStr(refs.GetNumCOO());
        }
    }
}

void PreencherAmbiente(TNFe& NFe, const TFontesEmissaoNFe& F) {
    TIde& ide = NFe.ide;
    const Byte ambiente = ide.mod == 65 ? F.Config.NFCeConfig.GetAmbiente() : F.Config.GetAmbiente();
    ide.tpAmb = ambiente == 1 ? taProducao : taHomologacao;
    ide.finNFe = TfinNFe(StrToInt(F.Nota.GetFinNFe()) - 1);
    ide.procEmi = TprocEmi::c0;
    ide.verProc = GetFileVersionString(QCoreApplication::applicationFilePath());
}

void PreencherEmitente(TNFe& NFe, const TFontesEmissaoNFe& F) {
    TEmpresas& empresa = F.Empresa;
    TEmit& emitente = NFe.Emit;
    emitente.CNPJCPF = empresa.GetCGC();
    emitente.xNome = empresa.GetNome();
    TenderEmit& ender = emitente.enderEmit;
    ender.xLgr = empresa.GetEndereco();
    ender.nro = QString::number(empresa.GetNumero());
    ender.xBairro = empresa.GetBairro();
    ender.xMun = empresa.GetCidade();
    ender.UF = empresa.GetUF();
    ender.cMun = NFe.ide.cMunFG;
    ender.fone = Telefone(empresa.GetFone(),
                          QStringLiteral("Erro: O número do telefone no cadastro da empresa ultrapassa 14 digitos."));
    if (!empresa.GetCEP().trimmed().isEmpty()) ender.CEP = StrToInt(empresa.GetCEP());
    if (!empresa.GetCGF().trimmed().isEmpty()) emitente.IE = empresa.GetCGF();
    bool ok = false;
    emitente.CRT = StrToCRT(ok, empresa.GetCRT());
    ender.cPais = 1058;
    ender.xPais = QStringLiteral("BRASIL");
    const QString cfop = F.Nota.GetCFOP();
    if (cfop.startsWith(u'6')) {
        TRegioes regioes(nullptr, F.Contexto);
        QString iest;
        regioes.ObterIESTPorSigla(VarToStr(F.Nota.GetUF()), iest);
        if (!iest.trimmed().isEmpty()) emitente.IEST = iest;
    }
}

// The note's address goes in the recipient's group; the registry gives the rest.
void EnderecoDaNota(TNFe& NFe, TDocumentosFiscais& Nota) {
    TEnderDest& ender = NFe.dest.enderDest;
    ender.xLgr = VarToStr(Nota.GetEndereco());
    ender.nro = QString::number(Nota.GetNumero());
    ender.xBairro = VarToStr(Nota.GetBairro());
}

void PreencherFornecedor(TNFe& NFe, const TFontesEmissaoNFe& F) {
    TDocumentosFiscais& nota = F.Nota;
    TFornecedores fornecedor(nullptr, F.Contexto);
    fornecedor.FindByKey(nota.GetCodFornecedor());
    TDest& dest = NFe.dest;
    const QString pais = fornecedor.GetCodPais();
    if (pais != Brasil) dest.idEstrangeiro = fornecedor.GetDocEstrangeiro();
    if (pais == Brasil)
        dest.CNPJCPF = fornecedor.GetTipo() != QStringLiteral("F") ? fornecedor.GetCGC() : fornecedor.GetCPF();
    // Any CPF on the registry wins, whatever kind of person it says.
    dest.CNPJCPF = !fornecedor.GetCPF().isEmpty() ? fornecedor.GetCPF() : fornecedor.GetCGC();
    if (!Digitos(fornecedor.GetCGF()).isEmpty()) dest.IE = fornecedor.GetCGF();
    dest.indIEDest = StrToindIEDest(fornecedor.GetIndIE());
    dest.xNome = fornecedor.GetNome();
    EnderecoDaNota(NFe, nota);
    TEnderDest& ender = dest.enderDest;
    ender.cMun = StrToIntMsg(
        VarToStr(nota.GetCodMunicipio()),
        Format(QStringLiteral("Código do município do fornecedor inválido: '%s'"), {fornecedor.GetCodMunicipio()}));
    ender.xMun = VarToStr(nota.GetCidade());
    ender.UF = VarToStr(nota.GetUF());
    ender.fone =
        Telefone(fornecedor.GetFone(),
                 QStringLiteral("Erro: O número do telefone no cadastro do fornecedor ultrapassa 14 digitos."));
    ender.cPais = StrToIntMsg(pais, QStringLiteral("Código do País no endereço do fornecedor é inválido"));
    const QString cep = VarToStr(nota.GetCEP());
    if (!cep.trimmed().isEmpty()) ender.CEP = StrToInt(cep);
}

void PreencherIntermediador(TNFe& NFe, const TFontesEmissaoNFe& F) {
    TIde& ide = NFe.ide;
    if (ide.indPres == TindPres::c0 || ide.indPres == TindPres::c1 || ide.indPres == TindPres::c5) return;
    bool ok = false;
    ide.indIntermed = StrToindIntermed(ok, VarToStr(F.Nota.GetIndIntermed()));
    if (ide.indIntermed != TindIntermed::c1) return;
    auto q = Consultar(F.Contexto,
                       QStringLiteral("select coalesce(nullif(i.acpf, ''), i.acgc) as cpf_cnpj, i.arazaosocial "
                                      "from fornecedor i where i.acodfornecedor = :codigo"),
                       {{QStringLiteral("codigo"), F.Nota.GetCodIntermed()}});
    if (q->IsEmpty()) return;
    NFe.infIntermed.CNPJ = Digitos(q->FieldByName(QStringLiteral("cpf_cnpj")).AsString());
    NFe.infIntermed.idCadIntTran = q->FieldByName(QStringLiteral("arazaosocial")).AsString().trimmed();
}

void PreencherEntrega(TNFe& NFe, const TFontesEmissaoNFe& F) {
    // A Null address id matches no row: the statement is not even run.
    const QVariant endereco = Coluna(F.Nota, QStringLiteral("end_entrega_id"));
    if (VarIsClear(endereco)) return;
    auto q = Consultar(F.Contexto, QStringLiteral("select * from clientes_enderecos where id = :id"),
                       {{QStringLiteral("id"), endereco}});
    if (q->IsEmpty()) return;
    const TDest& dest = NFe.dest;
    TEntrega& entrega = NFe.entrega;
    auto texto = [&q](const char* Nome) { return q->FieldByName(QLatin1String(Nome)).AsString(); };
    entrega.CNPJCPF = dest.CNPJCPF;
    if (!dest.xNome.trimmed().isEmpty()) entrega.xNome = dest.xNome;
    entrega.xLgr = texto("aendereco");
    entrega.nro = texto("nnumero");
    entrega.xCpl = texto("aponto_referencia");
    entrega.xBairro = texto("abairro");
    if (texto("cod_pais") != Brasil) {
        entrega.cMun = 9999999;
        entrega.xMun = QStringLiteral("EXTERIOR");
        entrega.UF = QStringLiteral("EX");
    } else {
        TClientes cliente(nullptr, F.Contexto);
        cliente.FindByKey(F.Nota.GetCodCliente());
        entrega.cMun = StrToIntMsg(
            texto("cod_municipio"),
            Format(QStringLiteral("Código do município do cliente inválido '%s'"), {cliente.GetCodMunicipio()}));
        entrega.xMun = texto("acidade");
        entrega.UF = texto("auf");
    }
    if (!texto("acep").trimmed().isEmpty()) entrega.CEP = StrToInt(texto("acep"));
    if (!dest.enderDest.fone.trimmed().isEmpty()) entrega.fone = dest.enderDest.fone;
    if (!dest.email.trimmed().isEmpty()) entrega.email = dest.email;
    if (!dest.IE.trimmed().isEmpty()) entrega.IE = dest.IE;
}

void PreencherCliente(TNFe& NFe, const TFontesEmissaoNFe& F, TSomasEmissaoNFe& Somas) {
    TDocumentosFiscais& nota = F.Nota;
    TClientes cliente(nullptr, F.Contexto, TClientes::TSoLeitura{});
    cliente.FindByKey(nota.GetCodCliente());
    TDest& dest = NFe.dest;
    const QString pais = cliente.GetCodPais();
    const bool brasil = pais == Brasil;
    if (!brasil) dest.idEstrangeiro = cliente.GetDocEstrangeiro();
    if (brasil) {
        dest.CNPJCPF = cliente.GetTipo() != QStringLiteral("F") ? cliente.GetCGC() : cliente.GetCPF();
        if (!Digitos(cliente.GetCGF()).isEmpty()) dest.IE = cliente.GetCGF();
        Somas.NaoDestacarReferencia = cliente.GetNaoDestacRefProdNFe();
    }
    dest.indIEDest = StrToindIEDest(cliente.GetIndIE());
    dest.xNome = cliente.GetNome();
    EnderecoDaNota(NFe, nota);
    TEnderDest& ender = dest.enderDest;
    if (!brasil) {
        ender.cMun = 9999999;
        ender.xMun = QStringLiteral("EXTERIOR");
        ender.UF = QStringLiteral("EX");
    } else {
        ender.cMun = StrToIntMsg(
            VarToStr(nota.GetCodMunicipio()),
            Format(QStringLiteral("Código do município do cliente inválido '%s'"), {cliente.GetCodMunicipio()}));
        ender.xMun = VarToStr(nota.GetCidade());
        ender.UF = VarToStr(nota.GetUF());
    }
    const QString cep = VarToStr(nota.GetCEP());
    if (!cep.trimmed().isEmpty()) ender.CEP = StrToIntDef(cep, 0);
    ender.fone = Telefone(cliente.GetFone(),
                          QStringLiteral("Erro: O número do telefone no cadastro do cliente ultrapassa 14 digitos."));
    ender.cPais = StrToIntMsg(pais, QStringLiteral("Código do País no Endereço do cliente é inválido"));
    dest.email = cliente.GetEmailNFe();
}

}  // namespace uEmissaoNFeIdentificacao_impl

void PreencherIdentificacao(TNFe& NFe, const TFontesEmissaoNFe& Fontes, TSomasEmissaoNFe& Somas) {
    using namespace uEmissaoNFeIdentificacao_impl;
    Somas.NaoDestacarReferencia = false;
    PreencherIde(NFe, Fontes);
    PreencherReferencias(NFe, Fontes);
    PreencherAmbiente(NFe, Fontes);
    PreencherEmitente(NFe, Fontes);
    TDocumentosFiscais& nota = Fontes.Nota;
    NFe.ide.indFinal = LogicoColuna(nota, QStringLiteral("ind_final")) ? TindFinal::c1 : TindFinal::c0;
    bool ok = false;
    NFe.ide.indPres = StrToindPres(ok, nota.GetIndPres());
    if (nota.GetTipo() != QStringLiteral("S")) {
        PreencherFornecedor(NFe, Fontes);
        return;
    }
    PreencherIntermediador(NFe, Fontes);
    PreencherCliente(NFe, Fontes, Somas);
    PreencherEntrega(NFe, Fontes);
}

void PreencherNFe(TNFe& NFe, const TFontesEmissaoNFe& Fontes) {
    TSomasEmissaoNFe somas;
    PreencherIdentificacao(NFe, Fontes, somas);
    PreencherItens(NFe, Fontes, somas);
    PreencherTotais(NFe, Fontes, somas);
}
