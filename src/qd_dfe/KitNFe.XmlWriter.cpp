#include "KitNFe.XmlWriter.h"
#include "KitNFe.XmlWriter.Comum.h"

#include "KitDFeUtil.h"
#include "KitNFe.Classes.h"

#include <SysUtils.h>
#include <ztFunc.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace KitNFe_XmlWriter_impl {

using namespace KitNFe_XmlWriter_Comum;

QString VersaoTexto(double Versao) { return QString::number(Versao, 'f', 2); }

QDateTime ParaQDateTime(TDateTime Valor) {
    Word ano, mes, dia, hora, minuto, segundo, ms;
    DecodeDate(Valor, ano, mes, dia);
    DecodeTime(Valor, hora, minuto, segundo, ms);
    return QDateTime(QDate(ano, mes, dia), QTime(hora, minuto, segundo), QTimeZone::utc());
}

bool AssinaturaCompleta(const TSignature& S) {
    return !S.DigestValue.isEmpty() && !S.SignatureValue.isEmpty() && !S.X509Certificate.isEmpty();
}

bool AssinaturaVazia(const TSignature& S) {
    return S.DigestValue.isEmpty() && S.SignatureValue.isEmpty() && S.X509Certificate.isEmpty();
}

// A key field of 44 characters. A key with nothing left after the clean-up is
// invalid, as a digits field would say.
TKitXmlElement CampoChave(TKitXmlWriter& Writer, const char* ID, const char* TAG, const QString& Chave,
                          const QString& Descricao) {
    if (Chave.isEmpty())
        Writer.RegistrarAlerta(QString::fromLatin1(ID), QString::fromLatin1(TAG), MsgConteudoInvalido(), Descricao);
    return Writer.AdicionarCampo(tcTexto, QLatin1StringView(ID), QLatin1StringView(TAG), 44, 44, 1, Chave, Descricao);
}

void Anexar(TKitXmlElement Pai, const TKitXmlElementos& Filhos) {
    for (const TKitXmlElement& f : Filhos) Pai.AppendChild(f);
}

}  // namespace KitNFe_XmlWriter_impl

QString KitNFe_XmlWriter_Comum::CaracteresChave(const QString& Texto) {
    QString r;
    for (QChar c : Texto)
        if (c.unicode() < 128 && c.isLetterOrNumber()) r += c.toUpper();
    return r;
}

TDetCollectionItem* KitNFe_XmlWriter_Comum::ItemDoModelo(TNFe& NFe, const TDetCollectionItem& Item) {
    // Items are numbered in order: the item's number finds it at once (a
    // scan per item would cost a note of hundreds of items its square).
    const int numerado = Item.prod.nItem - 1;
    if (numerado >= 0 && numerado < NFe.det.Count() && &NFe.det[numerado] == &Item) return &NFe.det[numerado];
    for (int i = 0; i < NFe.det.Count(); ++i)
        if (&NFe.det[i] == &Item) return &NFe.det[i];
    return nullptr;
}

TNFeXmlWriter::TNFeXmlWriter(TNFe& NFe) : FNFe(NFe) {}

TNFeXmlWriterOptions& TNFeXmlWriter::Opcoes() { return static_cast<TNFeXmlWriterOptions&>(TKitXmlWriter::Opcoes()); }

std::unique_ptr<TKitXmlWriterOptions> TNFeXmlWriter::CriarOpcoes() { return std::make_unique<TNFeXmlWriterOptions>(); }

void TNFeXmlWriter::GerarDocumentoXml() {
    namespace impl = KitNFe_XmlWriter_impl;
    GerouIBSCBS = false;
    ListaDeAlertas().Clear();
    ListaDeErros().Clear();

    const double versao = FNFe.infNFe.versao;
    FormatoPercentual = impl::DesdeVersao(versao, 3.10) ? tcDecimal4 : tcDecimal2;
    FormatoValorUnitario = impl::DesdeVersao(versao, 2.00) ? tcDecimal10 : tcDecimal4;

    TIde& ide = FNFe.ide;
    const QString emitente = FNFe.avulsa.CNPJ.isEmpty() ? FNFe.Emit.CNPJCPF : FNFe.avulsa.CNPJ;
    ChaveGerada = MontarChaveDFe(ide.cUF, emitente, ide.serie, ide.dhEmi, ide.nNF, tpEmisToStr(ide.tpEmis).toInt(),
                                 ide.cNF, ide.mod);
    FNFe.infNFe.Id = QStringLiteral("NFe") + ChaveGerada;
    ide.cDV = FNFe.infNFe.Id.right(1).toInt();
    ide.cNF = ChaveGerada.mid(35, 8).toInt();

    Documento().Clear();
    // Each element made in reading order, so GerarXml writes it as it goes.
    TKitXmlElement nfeProc;
    if (!FNFe.procNFe.nProt.isEmpty()) {
        nfeProc = CriarElemento(QStringLiteral("nfeProc"), NamespaceNFe.toString());
        nfeProc.SetAttribute(QStringLiteral("versao"), impl::VersaoTexto(versao));
    }
    TKitXmlElement nfe = CriarElemento(QStringLiteral("NFe"), NamespaceNFe.toString());
    if (!nfeProc.IsNull()) {
        Documento().SetRoot(nfeProc);
    } else {
        Documento().SetRoot(nfe);
    }

    nfe.AppendChild(GerarInfNFe());
    if (!FNFe.infNFeSupl.qrCode.isEmpty()) nfe.AppendChild(GerarInfNFeSupl());

    const TSignature& assinatura = FNFe.Signature;
    const quint8 modo = Opcoes().ModoTagAssinatura;
    if (modo == 0 || (modo == 2 && impl::AssinaturaCompleta(assinatura)) ||
        (modo == 3 && impl::AssinaturaVazia(assinatura))) {
        FNFe.Signature.URI = QStringLiteral("#NFe") + impl::CaracteresChave(FNFe.infNFe.Id.mid(3));
        nfe.AppendChild(GerarSignature(FNFe.Signature));
    }

    if (!nfeProc.IsNull()) {
        nfeProc.AppendChild(nfe);
        nfeProc.AppendChild(GerarProtNFe());
    }
}

QString TNFeXmlWriter::DataHoraComFuso(TDateTime Valor) const {
    namespace impl = KitNFe_XmlWriter_impl;
    if (Valor.Value() == 0) return QString();
    const QDateTime momento = impl::ParaQDateTime(Valor);
    QString fuso;
    switch (TimeZoneConf.ModoDeteccao) {
        case tzManual:
            fuso = TimeZoneConf.TimeZoneStr;
            break;
        case tzPCN:
            fuso = TextoFuso(FusoMinutosDaUF(FNFe.ide.cUF, Valor));
            break;
        case tzSistema:
            // The station's zone says which moment it is, the issuer's state how it is written.
            return MomentoNaUF(FNFe.ide.cUF, Valor);
    }
    return momento.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + fuso;
}

TKitXmlElement TNFeXmlWriter::GerarInfNFe() {
    namespace impl = KitNFe_XmlWriter_impl;
    const double versao = FNFe.infNFe.versao;
    const TIde& ide = FNFe.ide;
    TKitXmlElement infNFe = CriarElemento(QStringLiteral("infNFe"));
    infNFe.SetAttribute(QStringLiteral("Id"), FNFe.infNFe.Id);
    infNFe.SetAttribute(QStringLiteral("versao"), impl::VersaoTexto(versao));

    infNFe.AppendChild(GerarIde());
    infNFe.AppendChild(GerarEmit());
    infNFe.AppendChild(GerarAvulsa());
    const TDest& dest = FNFe.dest;
    if (!dest.CNPJCPF.isEmpty() || !dest.idEstrangeiro.isEmpty() || dest.enderDest.UF == u"EX" || ide.mod != 65)
        infNFe.AppendChild(GerarDest());
    infNFe.AppendChild(GerarRetirada());
    infNFe.AppendChild(GerarEntrega());
    impl::Anexar(infNFe, GerarAutXML());
    impl::Anexar(infNFe, GerarDet());
    infNFe.AppendChild(GerarTotal());
    infNFe.AppendChild(GerarTransp());
    infNFe.AppendChild(GerarCobr());
    if (impl::DesdeVersao(versao, 4.00) || (impl::DesdeVersao(versao, 3.00) && ide.mod != 55))
        impl::Anexar(infNFe, GerarPag());
    infNFe.AppendChild(GerarInfIntermed());
    infNFe.AppendChild(GerarInfAdic());
    infNFe.AppendChild(GerarExporta());
    infNFe.AppendChild(GerarCompra());
    infNFe.AppendChild(GerarCana());
    if (impl::DesdeVersao(versao, 4.00)) infNFe.AppendChild(GerarInfRespTec());
    infNFe.AppendChild(GerarAgropecuario());
    return infNFe;
}

TKitXmlElement TNFeXmlWriter::GerarIde() {
    namespace impl = KitNFe_XmlWriter_impl;
    const double versao = FNFe.infNFe.versao;
    const bool v300 = impl::DesdeVersao(versao, 3.00);
    const bool v400 = impl::DesdeVersao(versao, 4.00);
    const TIde& ide = FNFe.ide;
    TKitXmlElement e = CriarElemento(QStringLiteral("ide"));
    // Valor: a QString reaches the text overload, anything else a QVariant.
    const auto campo = [&](TKitTipoCampo Tipo, const char* ID, const char* TAG, int Min, int Max, int Ocorrencias,
                           const auto& Valor, const QString& Descricao) {
        e.AppendChild(AdicionarCampo(Tipo, QLatin1StringView(ID), QLatin1StringView(TAG), Min, Max, Ocorrencias, Valor,
                                     Descricao));
    };
    const auto data = [](TDateTime d) { return QVariant::fromValue(d); };

    campo(tcInteiro, "B02", "cUF", 2, 2, 1, ide.cUF, QStringLiteral("Código IBGE da UF"));
    if (!ValidarCodigoUF(ide.cUF))
        RegistrarAlerta(QStringLiteral("B02"), QStringLiteral("cUF"), impl::MsgConteudoInvalido(),
                        QStringLiteral("Código IBGE da UF"));
    campo(tcInteiro, "B03", "cNF", 8, 8, 1, ide.cNF, QStringLiteral("Código do Documento Fiscal"));
    campo(tcTexto, "B04", "natOp", 1, 60, 1, ide.natOp, QStringLiteral("Descrição da Natureza da Operação"));
    if (!v400)
        campo(tcTexto, "B05", "indPag", 1, 1, 1, indPagToStr(ide.indPag),
              QStringLiteral("Indicador da forma de pagamento"));
    campo(tcInteiro, "B06", "mod", 2, 2, 1, ide.mod, QStringLiteral("Modelo do Documento Fiscal"));
    campo(tcInteiro, "B07", "serie", 1, 3, 1, ide.serie, QStringLiteral("Série do Documento Fiscal"));
    campo(tcInteiro, "B08", "nNF", 1, 9, 1, ide.nNF, QStringLiteral("Numero do Documento Fiscal"));
    if (v300) {
        campo(tcTexto, "B09", "dhEmi", 25, 25, 1, DataHoraComFuso(ide.dhEmi), QStringLiteral("Data de emissão"));
        if (ide.mod == 55 && ide.dhSaiEnt.Value() != 0)
            campo(tcTexto, "B10", "dhSaiEnt", 25, 25, 0, DataHoraComFuso(ide.dhSaiEnt),
                  QStringLiteral("Data de saída ou entrada da mercadoria/produto"));
    } else {
        campo(tcData, "B09", "dEmi", 10, 10, 1, data(ide.dhEmi), QStringLiteral("Data de emissão"));
        campo(tcData, "B10", "dSaiEnt", 10, 10, 0, data(ide.dhSaiEnt),
              QStringLiteral("Data de saída ou entrada da mercadoria/produto"));
        if (ide.dhSaiEnt.Value() > 0)
            campo(tcHora, "B10a", "hSaiEnt", 8, 8, 0, data(ide.hSaiEnt),
                  QStringLiteral("Hora de saída ou entrada da mercadoria/produto"));
    }
    campo(tcData, "B09", "dPrevEntrega", 10, 10, 0, data(ide.dPrevEntrega),
          QStringLiteral("Data de previsão de entrega"));
    campo(tcTexto, "B11", "tpNF", 1, 1, 1, tpNFToStr(ide.tpNF), QStringLiteral("Tipo do Documento Fiscal"));
    if (v300) campo(tcTexto, "B11a", "idDest", 1, 1, 1, idDestToStr(ide.idDest), QStringLiteral("Destino da Operação"));
    campo(tcInteiro, "B12", "cMunFG", 7, 7, 1, ide.cMunFG, QStringLiteral("Código do Município FG"));
    if (!ValidarCodigoMunicipio(ide.cMunFG))
        RegistrarAlerta(QStringLiteral("B12"), QStringLiteral("cMunFG"), impl::MsgConteudoInvalido(),
                        QStringLiteral("Código do Município FG"));
    if (ide.cMunFGIBS > 0) {
        const QString descricao = QStringLiteral("Código do Município de consumo, fato gerador do IBS / CBS");
        campo(tcInteiro, "B12a", "cMunFGIBS", 7, 7, 0, ide.cMunFGIBS, descricao);
        if (!ValidarCodigoMunicipio(ide.cMunFGIBS))
            RegistrarAlerta(QStringLiteral("B12a"), QStringLiteral("cMunFGIBS"), impl::MsgConteudoInvalido(),
                            descricao);
    }
    if (!v300) impl::Anexar(e, GerarNFref());
    campo(tcTexto, "B21", "tpImp", 1, 1, 1, tpImpToStr(ide.tpImp),
          QStringLiteral("Formato de Impressão do Documento Auxiliar"));
    campo(tcTexto, "B22", "tpEmis", 1, 1, 1, tpEmisToStr(ide.tpEmis), QStringLiteral("Tipo de Emissão"));
    campo(tcInteiro, "B23", "cDV", 1, 1, 1, ide.cDV, QStringLiteral("Digito Verificador"));
    campo(tcTexto, "B24", "tpAmb", 1, 1, 1, tpAmbToStr(ide.tpAmb), QStringLiteral("Identificação do Ambiente"));
    const QString finNFe = finNFeToStr(ide.finNFe);
    campo(tcTexto, "B25", "finNFe", 1, 1, 1, finNFe, QStringLiteral("Finalidade de emissão da NFe"));
    if (v400 && finNFe == u"6")
        campo(tcTexto, "B25a", "tpNFDebito", 2, 2, 0, tpNFDebitoToStr(ide.tpNFDebito),
              QStringLiteral("Tipo de Nota de Débito"));
    if (v400 && finNFe == u"5")
        campo(tcTexto, "B25b", "tpNFCredito", 2, 2, 0, tpNFCreditoToStr(ide.tpNFCredito),
              QStringLiteral("Tipo de Nota de Crédito"));
    if (v300) {
        campo(tcTexto, "B25a", "indFinal", 1, 1, 1, indFinalToStr(ide.indFinal),
              QStringLiteral("Indicador de Operação com Consumidor Final"));
        campo(tcTexto, "B25b", "indPres", 1, 1, 1, indPresToStr(ide.indPres),
              QStringLiteral("Indicador de Presença do Consumidor Final"));
    }
    if (v400)
        campo(tcTexto, "B25b", "indIntermed", 1, 1, 0, indIntermedToStr(ide.indIntermed),
              QStringLiteral("Indicador de Intermediador/marketplace"));
    campo(tcTexto, "B26", "procEmi", 1, 1, 1, procEmiToStr(ide.procEmi), QStringLiteral("Processo de emissão do DF-e"));
    campo(tcTexto, "B27", "verProc", 1, 20, 1, ide.verProc, QStringLiteral("Versão do processo de emissão"));
    if (ide.dhCont.Value() != 0 || !ide.xJust.isEmpty()) {
        const QString descricao = QStringLiteral("Data e Hora da entrada em contingência");
        if (v300)
            campo(tcTexto, "B28", "dhCont", 25, 25, 1, DataHoraComFuso(ide.dhCont), descricao);
        else
            campo(tcDataHora, "B28", "dhCont", 19, 19, 1, data(ide.dhCont), descricao);
        campo(tcTexto, "B29", "xJust", 1, 256, 1, ide.xJust,
              QStringLiteral("Justificativa da entrada em contingência"));
    }
    if (v300) impl::Anexar(e, GerarNFref());
    e.AppendChild(GerarGCompraGov());
    e.AppendChild(GerarGPagAntecipado());
    return e;
}

TKitXmlElementos TNFeXmlWriter::GerarNFref() {
    const TNFrefCollection& refs = FNFe.ide.NFref;
    TKitXmlElementos r;
    r.reserve(refs.Count());
    for (int i = 0; i < refs.Count(); ++i) {
        const TNFrefCollectionItem& ref = refs[i];
        TKitXmlElement e = CriarElemento(QStringLiteral("NFref"));
        if (!ref.refNFe.isEmpty() || !ref.refNFeSig.isEmpty()) e.AppendChild(GerarRefNFe(ref));
        if (ref.refNF.nNF > 0) e.AppendChild(GerarRefNF(ref));
        if (ref.refNFP.nNF > 0) e.AppendChild(GerarRefNFP(ref));
        if (!ref.refCTe.isEmpty()) e.AppendChild(GerarRefCTe(ref));
        if (!ref.refECF.nCOO.isEmpty()) e.AppendChild(GerarRefECF(ref));
        r.append(e);
    }
    AlertarOcorrencias(QStringLiteral("B12a"), QStringLiteral("NFref"), refs.Count(), 999,
                       QStringLiteral("Quantidade de Documento Fiscal"));
    return r;
}

// Keys are written as text of their letters and digits: an alphanumeric CNPJ
// makes a valid key, and the key check rejects any other content.
TKitXmlElement TNFeXmlWriter::GerarRefNFe(const TNFrefCollectionItem& Ref) {
    namespace impl = KitNFe_XmlWriter_impl;
    const QString descricao = QStringLiteral("Chave de acesso das NF-e referenciadas");
    if (Ref.refNFe.isEmpty())
        return impl::CampoChave(*this, "B13", "refNFeSig", impl::CaracteresChave(Ref.refNFeSig), descricao);
    const QString chave = impl::CaracteresChave(Ref.refNFe);
    TKitXmlElement e = impl::CampoChave(*this, "B13", "refNFe", chave, descricao);
    if (!ValidarChaveDFe(chave))
        RegistrarAlerta(QStringLiteral("B13"), QStringLiteral("refNFe"), impl::MsgConteudoInvalido(), descricao);
    return e;
}

TKitXmlElement TNFeXmlWriter::GerarRefNF(const TNFrefCollectionItem& Ref) {
    namespace impl = KitNFe_XmlWriter_impl;
    const TRefNF& nf = Ref.refNF;
    TKitXmlElement e = CriarElemento(QStringLiteral("refNF"));
    const QString descUF = QStringLiteral("Código IBGE da UF");
    e.AppendChild(AdicionarCampo(tcInteiro, QStringLiteral("B15"), QStringLiteral("cUF"), 2, 2, 1, nf.cUF, descUF));
    if (!ValidarCodigoUF(nf.cUF))
        RegistrarAlerta(QStringLiteral("B15"), QStringLiteral("cUF"), impl::MsgConteudoInvalido(), descUF);
    const QString descAAMM = QStringLiteral("Ano e Mês");
    e.AppendChild(AdicionarCampo(tcDigitos, QStringLiteral("B16"), QStringLiteral("AAMM"), 4, 4, 1, nf.AAMM, descAAMM));
    if (!ValidarAnoMes(nf.AAMM))
        RegistrarAlerta(QStringLiteral("B16"), QStringLiteral("AAMM"), QStringLiteral("Periodo inválido"), descAAMM);
    e.AppendChild(AdicionarCNPJ(QStringLiteral("B17"), nf.CNPJ));
    const QString descMod = QStringLiteral("Modelo do Documento Fiscal");
    e.AppendChild(AdicionarCampo(tcInteiro, QStringLiteral("B18"), QStringLiteral("mod"), 2, 2, 1, nf.mod, descMod));
    if (!ValidarModeloReferenciado(nf.mod, FNFe.infNFe.versao))
        RegistrarAlerta(QStringLiteral("B18"), QStringLiteral("mod"), QStringLiteral("Modelo de documento inválido"),
                        descMod);
    e.AppendChild(AdicionarCampo(tcInteiro, QStringLiteral("B19"), QStringLiteral("serie"), 1, 3, 1, nf.serie,
                                 QStringLiteral("Série do Documento Fiscal")));
    e.AppendChild(AdicionarCampo(tcInteiro, QStringLiteral("B20"), QStringLiteral("nNF"), 1, 9, 1, nf.nNF,
                                 QStringLiteral("Numero do Documento Fiscal")));
    return e;
}

TKitXmlElement TNFeXmlWriter::GerarRefNFP(const TNFrefCollectionItem& Ref) {
    namespace impl = KitNFe_XmlWriter_impl;
    const TRefNFP& nfp = Ref.refNFP;
    TKitXmlElement e = CriarElemento(QStringLiteral("refNFP"));
    const QString descUF = QStringLiteral("Código IBGE da UF");
    e.AppendChild(AdicionarCampo(tcInteiro, QStringLiteral("B20b"), QStringLiteral("cUF"), 2, 2, 1, nfp.cUF, descUF));
    if (!ValidarCodigoUF(nfp.cUF))
        RegistrarAlerta(QStringLiteral("B20b"), QStringLiteral("cUF"), impl::MsgConteudoInvalido(), descUF);
    const QString descAAMM = QStringLiteral("Ano e Mês");
    e.AppendChild(
        AdicionarCampo(tcDigitos, QStringLiteral("B20c"), QStringLiteral("AAMM"), 4, 4, 1, nfp.AAMM, descAAMM));
    if (!ValidarAnoMes(nfp.AAMM))
        RegistrarAlerta(QStringLiteral("B20c"), QStringLiteral("AAMM"), QStringLiteral("Periodo inválido"), descAAMM);
    e.AppendChild(AdicionarCNPJCPF(QStringLiteral("B20d"), QStringLiteral("B20e"), true, true, nfp.CNPJCPF));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("B20f"), QStringLiteral("IE"), 1, 14, 1, nfp.IE,
                                 QStringLiteral("Inscrição Estadual")));
    e.AppendChild(AdicionarCampo(tcInteiro, QStringLiteral("B20f"), QStringLiteral("mod"), 2, 2, 1,
                                 nfp.mod.trimmed().toInt(), QStringLiteral("Modelo do Documento Fiscal")));
    e.AppendChild(AdicionarCampo(tcInteiro, QStringLiteral("B20g"), QStringLiteral("serie"), 1, 3, 1, nfp.serie,
                                 QStringLiteral("Série do Documento Fiscal")));
    e.AppendChild(AdicionarCampo(tcInteiro, QStringLiteral("B20h"), QStringLiteral("nNF"), 1, 9, 1, nfp.nNF,
                                 QStringLiteral("Numero do Documento Fiscal")));
    return e;
}

TKitXmlElement TNFeXmlWriter::GerarRefCTe(const TNFrefCollectionItem& Ref) {
    namespace impl = KitNFe_XmlWriter_impl;
    const QString descricao = QStringLiteral("Chave de acesso do CT-e referenciado");
    const QString chave = impl::CaracteresChave(Ref.refCTe);
    TKitXmlElement e = impl::CampoChave(*this, "B20i", "refCTe", chave, descricao);
    if (!ValidarChaveDFe(chave))
        RegistrarAlerta(QStringLiteral("B20i"), QStringLiteral("refCTe"), impl::MsgConteudoInvalido(), descricao);
    return e;
}

TKitXmlElement TNFeXmlWriter::GerarRefECF(const TNFrefCollectionItem& Ref) {
    namespace impl = KitNFe_XmlWriter_impl;
    const TRefECF& ecf = Ref.refECF;
    TKitXmlElement e = CriarElemento(QStringLiteral("refECF"));
    e.AppendChild(AdicionarCampo(tcTexto, QStringLiteral("B20k"), QStringLiteral("mod"), 2, 2, 1, modECFToStr(ecf.mod),
                                 QStringLiteral("Modelo do Documento Fiscal")));
    e.AppendChild(AdicionarCampo(tcInteiro, QStringLiteral("B20l"), QStringLiteral("nECF"), 3, 3, 1,
                                 SomenteNumeros(ecf.nECF).toInt(),
                                 QStringLiteral("Número de ordem seqüencial do ECF")));
    e.AppendChild(AdicionarCampo(tcInteiro, QStringLiteral("B20m"), QStringLiteral("nCOO"), 6, 6, 1,
                                 SomenteNumeros(ecf.nCOO).toInt(),
                                 QStringLiteral("Número do Contador de Ordem de Operação - COO")));
    return e;
}

// qrCode and urlChave skip the text clean-up: accents, double spaces and
// blanks belong to what the DANFE prints and the QR reader checks.
TKitXmlElement TNFeXmlWriter::GerarInfNFeSupl() {
    const TinfNFeSupl& supl = FNFe.infNFeSupl;
    TKitXmlElement e = CriarElemento(QStringLiteral("infNFeSupl"));
    const QString qrCode =
        supl.qrCode.contains(u"?p=") ? supl.qrCode : QStringLiteral("<![CDATA[") + supl.qrCode + QStringLiteral("]]>");
    e.AppendChild(AdicionarCampo(tcTextoBruto, QStringLiteral("ZX02"), QStringLiteral("qrCode"), 60, 1000, 1, qrCode,
                                 QStringLiteral("Texto com o QR-Code impresso no DANFE NFC-e."), false));
    if (KitNFe_XmlWriter_impl::DesdeVersao(FNFe.infNFe.versao, 4.00))
        e.AppendChild(
            AdicionarCampo(tcTextoBruto, QStringLiteral("ZX03"), QStringLiteral("urlChave"), 21, 85, 1, supl.urlChave,
                           QStringLiteral("URL de consulta por chave de acesso a ser impressa no DANFE NFC-e"), false));
    return e;
}
