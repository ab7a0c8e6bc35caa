// The NF-e / NFC-e XML writer: renders one document model into the unsigned
// XML of the NF-e layout (4.00; older layout branches follow the version the
// model carries). The writer never raises for bad data: each violated rule
// becomes one alert line and the value is written as the model holds it.
#pragma once

#include "KitDFeConfiguracoes.h"
#include "KitXmlWriter.h"
#include "dfeConversao.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>

class TNFe;
class TDetCollectionItem;
class TNFrefCollectionItem;

inline constexpr QStringView NamespaceNFe = u"http://www.portalfiscal.inf.br/nfe";

// Repeated groups come back as one element per entry, in collection order.
// An entry is complete once in the list: a text written as the document is
// built (GerarXml) ends the entry's element there.
class TKitXmlElementos : public QList<TKitXmlElement> {
public:
    using QList<TKitXmlElement>::QList;
    void append(TKitXmlElement Elemento) {
        Elemento.Concluir();
        QList<TKitXmlElement>::append(Elemento);
    }
};

class TNFeXmlWriterOptions : public TKitXmlWriterOptions {
public:
    bool PreencherNumeroLogradouro = false;
    bool GerarIPINaoTributado = true;
    bool NormatizarMunicipios = false;
    // 0 always, 1 never, 2 only a complete signature, 3 only an empty one.
    quint8 ModoTagAssinatura = 2;
    QString PathArquivoMunicipios;
    bool ConferirInscricaoEstadual = false;
    bool ConferirListaServicos = false;
    bool CamposFatObrigatorios = true;
    TForcarGeracaoTag ForcarGerarTagRejeicao938 = fgtNunca;
    TForcarGeracaoTag ForcarGerarTagRejeicao906 = fgtNunca;
};

class TNFeXmlWriter : public TKitXmlWriter {
public:
    // NFe is not owned: the document that owns the writer owns the model.
    explicit TNFeXmlWriter(TNFe& NFe);

    TNFeXmlWriterOptions& Opcoes();
    TNFe& NFe() const { return FNFe; }

    std::unique_ptr<TKitXmlWriterOptions> CriarOpcoes() override;
    // Overwrites the model's Id, cNF and cDV with those of the composed key.
    void GerarDocumentoXml() override;

    // YYYY-MM-DDThh:mm:ss±hh:mm: in tzSistema mode the station's moment as it
    // is in the state of cUF (MomentoNaUF); in tzPCN the wall time with that
    // state's offset, in tzManual with the offset given.
    QString DataHoraComFuso(TDateTime Valor) const;

    // ---- Frame and identification
    TKitXmlElement GerarInfNFe();
    TKitXmlElement GerarIde();
    TKitXmlElementos GerarNFref();
    TKitXmlElement GerarRefNFe(const TNFrefCollectionItem& Ref);
    TKitXmlElement GerarRefNF(const TNFrefCollectionItem& Ref);
    TKitXmlElement GerarRefNFP(const TNFrefCollectionItem& Ref);
    TKitXmlElement GerarRefCTe(const TNFrefCollectionItem& Ref);
    TKitXmlElement GerarRefECF(const TNFrefCollectionItem& Ref);
    TKitXmlElement GerarInfNFeSupl();

    // ---- Issuer, recipient and places
    TKitXmlElement GerarEmit();
    TKitXmlElement GerarAvulsa();
    TKitXmlElement GerarDest();
    TKitXmlElement GerarRetirada();
    TKitXmlElement GerarEntrega();
    TKitXmlElementos GerarAutXML();
    TKitXmlElement GerarAgropecuario();
    TKitXmlElement GerarEnderEmit();
    // UF: the normalised state, for the recipient's registration check.
    TKitXmlElement GerarEnderDest(QString& UF);
    TKitXmlElementos GerarDefensivo();
    // What an address writes for its municipality and state: abroad (cPais not
    // 1058) 9999999, "EXTERIOR" and "EX"; with NormatizarMunicipios completed
    // from the IBGE table, whose look-up by code raises EKitDFeException when
    // the table can't be read.
    void AjustarExterior(int cPais, int& cMun, QString& xMun, QString& UF);

    // ---- Items and product
    TKitXmlElementos GerarDet();
    TKitXmlElement GerarProd(const TDetCollectionItem& Item);
    TKitXmlElement GerarImposto(const TDetCollectionItem& Item);

    // ---- Specific products (inside prod)
    TKitXmlElement GerarVeicProd(const TDetCollectionItem& Item);
    TKitXmlElementos GerarMed(const TDetCollectionItem& Item);
    TKitXmlElementos GerarArma(const TDetCollectionItem& Item);
    TKitXmlElement GerarComb(const TDetCollectionItem& Item);

    // ---- ICMS
    TKitXmlElement GerarICMS(const TDetCollectionItem& Item);
    // What follows "ICMS" in the subgroup's name; the ST-repass 60 gives "ST"
    // from layout 4.00 and "60" before it; members without a group give "".
    QString SufixoGrupoICMS(TCSTIcms CST) const;
    bool ExigeTagsRejeicao938();
    bool ExigeTagsRejeicao906();

    // ---- Other item taxes and item extras
    TKitXmlElement GerarIPI(const TDetCollectionItem& Item);
    TKitXmlElement GerarII(const TDetCollectionItem& Item);
    TKitXmlElement GerarPIS(const TDetCollectionItem& Item);
    TKitXmlElement GerarPISST(const TDetCollectionItem& Item);
    TKitXmlElement GerarCOFINS(const TDetCollectionItem& Item);
    TKitXmlElement GerarCOFINSST(const TDetCollectionItem& Item);
    TKitXmlElement GerarISSQN(const TDetCollectionItem& Item);
    TKitXmlElement GerarICMSUFDest(const TDetCollectionItem& Item);
    TKitXmlElement GerarImpostoDevol(const TDetCollectionItem& Item);
    TKitXmlElement GerarObsItem(const TDetCollectionItem& Item);
    TKitXmlElement GerarObsContItem(const TDetCollectionItem& Item);
    TKitXmlElement GerarObsFiscoItem(const TDetCollectionItem& Item);
    TKitXmlElementos GerarGCred(const TDetCollectionItem& Item);

    // ---- Tax reform
    TKitXmlElement GerarGCompraGov();
    TKitXmlElement GerarGPagAntecipado();
    TKitXmlElement GerarIS(const TDetCollectionItem& Item);
    TKitXmlElement GerarIBSCBS(const TDetCollectionItem& Item);
    TKitXmlElement GerarDFeReferenciado(const TDetCollectionItem& Item);
    TKitXmlElement GerarISTot();
    TKitXmlElement GerarIBSCBSTot();

    // ---- Totals, transport, billing and payment
    TKitXmlElement GerarTotal();
    TKitXmlElement GerarICMSTot();
    TKitXmlElement GerarISSQNtot();
    TKitXmlElement GerarRetTrib();
    TKitXmlElement GerarTransp();
    TKitXmlElement GerarTransporta();
    TKitXmlElement GerarRetTransp();
    TKitXmlElement GerarVeicTransp();
    TKitXmlElementos GerarReboque();
    TKitXmlElementos GerarVol();
    // Volume: zero-based index into the model's vol list.
    TKitXmlElementos GerarLacres(int Volume);
    TKitXmlElement GerarCobr();
    TKitXmlElement GerarFat();
    TKitXmlElementos GerarDup();
    // From 4.00 the one pag element; below it one per payment.
    TKitXmlElementos GerarPag();

    // ---- Additional information and closing groups
    TKitXmlElement GerarInfIntermed();
    TKitXmlElement GerarInfAdic();
    TKitXmlElementos GerarObsCont();
    TKitXmlElementos GerarObsFisco();
    TKitXmlElementos GerarProcRef();
    TKitXmlElement GerarExporta();
    TKitXmlElement GerarCompra();
    TKitXmlElement GerarCana();
    TKitXmlElementos GerarForDia();
    TKitXmlElementos GerarDeduc();
    TKitXmlElement GerarInfRespTec();
    TKitXmlElement GerarProtNFe();

    // Writer state, read by the group operations.
    TKitTipoCampo FormatoPercentual = tcDecimal4;
    TKitTipoCampo FormatoValorUnitario = tcDecimal10;
    QString ChaveGerada;
    int IdCSRT = 0;
    QString CSRT;
    bool GerouIBSCBS = false;
    TTimeZoneConf TimeZoneConf;  // copied from the configuration before rendering

private:
    TNFe& FNFe;
};
