// Unit dmNotas: the electronic fiscal notes (NF-e model "55", NFC-e "65")
// over table notas, with the columns of the electronic document, the stored
// outcome of a send (authorisation, denial, cancellation by access key), the
// events of table notas_eventos and a few look-ups; and the CF-e SAT
// receipts (model "59"), whose taxes are computed from the NCM and IBPT
// tables. Every statement runs in the object's transaction; the caller
// commits.
#pragma once

#include <dmDocumentosFiscais.h>
#include <uPergunta.h>

#include <QString>
#include <QVariant>

#include <memory>

class INFeControlador;
class IPeriodo;
class TEmpresas;
class TKitNFe;
class QIODevice;

// The electronic document as the fiscal-document tools see it, whatever
// business object holds it.
class IDocumentoFiscalEletronico {
public:
    virtual ~IDocumentoFiscalEletronico() = default;
    virtual QVariant GetChaveAcesso() = 0;
    virtual bool EstaCancelada() = 0;
    virtual TDateTime GetDataVendaAsDateTime() = 0;
    virtual QString GetAutXml() = 0;
    virtual QString GetCancXml() = 0;
    virtual QString GetNfeXml() = 0;
    virtual QString GetPedCancXml() = 0;
    virtual QString GetModelo() = 0;
    virtual void SetChaveAcesso(const QVariant& Value) = 0;
    virtual void SetDataVendaAsDateTime(TDateTime Value) = 0;
    virtual void SetAutXml(const QString& Value) = 0;
    virtual void SetCancXml(const QString& Value) = 0;
    virtual void SetNfeXml(const QString& Value) = 0;
    virtual void SetPedCancXml(const QString& Value) = 0;
    virtual void SetModelo(const QString& Value) = 0;
    virtual bool Eof() = 0;
    virtual ICriteriaPtr GetCriteria() = 0;
    virtual int CarregarTodos() = 0;
    virtual bool PesquisarPorCriterios() = 0;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool FindEmitidasPorPeriodo(const IPeriodo& Periodo, int& Quantidade, const QString& CFOP) = 0;
    virtual bool FindByIDSimples(int ID) = 0;
};
using IDocumentoFiscalEletronicoPtr = std::shared_ptr<IDocumentoFiscalEletronico>;

class TNotas : public TDocumentosFiscais, public IDocumentoFiscalEletronico {
    Q_OBJECT
public:
    using TDocumentosFiscais::TDocumentosFiscais;

    // IDocumentoFiscalEletronico; what the parents already do, they do.
    QVariant GetChaveAcesso() override;
    bool EstaCancelada() override { return TDocumentosFiscais::EstaCancelada(); }
    TDateTime GetDataVendaAsDateTime() override { return TDocumentosFiscais::GetDataVendaAsDateTime(); }
    QString GetAutXml() override;
    QString GetCancXml() override;
    QString GetNfeXml() override;
    QString GetPedCancXml() override;
    QString GetModelo() override { return TDocumentosFiscais::GetModelo(); }
    void SetChaveAcesso(const QVariant& Value) override;
    void SetDataVendaAsDateTime(TDateTime Value) override { TDocumentosFiscais::SetDataVendaAsDateTime(Value); }
    void SetAutXml(const QString& Value) override;
    void SetCancXml(const QString& Value) override;
    void SetNfeXml(const QString& Value) override;
    void SetPedCancXml(const QString& Value) override;
    void SetModelo(const QString& Value) override { TDocumentosFiscais::SetModelo(Value); }
    bool Eof() override { return TDocumentosFiscais::Eof(); }
    ICriteriaPtr GetCriteria() override { return TDocumentosFiscais::GetCriteria(); }
    int CarregarTodos() override { return TDocumentosFiscais::CarregarTodos(); }
    bool PesquisarPorCriterios() override { return TDocumentosFiscais::PesquisarPorCriterios(); }
    void First() override { TDocumentosFiscais::First(); }
    void Next() override { TDocumentosFiscais::Next(); }
    // The parent's look-up: the current company's issued NF-e of the period.
    bool FindEmitidasPorPeriodo(const IPeriodo& Periodo, int& Quantidade, const QString& CFOP) override {
        return TDocumentosFiscais::FindEmitidasPorPeriodo(Periodo, Quantidade, CFOP);
    }
    bool FindByIDSimples(int ID) override { return TDocumentosFiscais::FindByIDSimples(ID); }

    void SetFormIni(int Value);
    void SetFormFin(int Value);
    QVariant GetUFEmbarque();
    QVariant GetLocalEmbarque();
    QVariant GetLocalDespacho();
    QVariant GetEndEntregaID();
    void SetEndEntregaID(const QVariant& Value);
    bool GetDestacarTribIbpt();
    void SetDestacarTribIbpt(bool Value);
    QString GetPlaca();
    QString GetUFPlaca();
    QVariant GetAmbiente();
    void SetAmbiente(const QVariant& Value);
    bool GetIndFinal();
    void SetIndFinal(bool Value);
    void SetEstagioOperacaoVdaCx(int Value);

    // The send's outcome on row NotaID of Tabela (a plain identifier; anything
    // else raises EArgumentoInvalido): key, batch, receipt, XML and status,
    // then the auxiliary XML. No row changed is not an error.
    void GravarEnvio(const QString& Tabela, int NotaID, int NumLote, const QString& NumRecibo,
                     const QString& ChaveAcesso, const QString& NfeXml, const QString& Status, const QString& XmlAux);
    // Status "E" with the protocol and the tpAmb of its infProt. Any failure,
    // a missing row included, is logged at INFO with everything needed to
    // apply it by hand and raised as EPosAutorizacaoNfeError: the note is
    // already authorised at SEFAZ.
    void GravarAutorizacao(int NotaID, const QString& NumProtocolo, const QString& XmlAutorizacao);
    // The note as it is sent, signed and checked against the schemas,
    // nothing written nor sent (EnvioNFe::Preparar keeps it, EnvioNFe::Enviar
    // sends it). Questions on the way go to OnPergunta: unset, a batch takes
    // No (EAbort). The
    // note is read into this object, which is left on it with its rows (the
    // lines with the columns the filling reads only: ColunasDosItensNFe).
    struct TNFeAssinada {
        QString Chave, Xml, Modelo;
        int Ambiente = 0;
        // The controller that signed it, made of the settings the note was
        // built with: the send goes through it.
        std::shared_ptr<INFeControlador> Controlador;
    };
    void AssinarNFe(int NotaID, TNFeAssinada& Assinada);
    // The signing's first step: the note read into Nota (its lines with the
    // columns the filling reads only), checked, filled into Componente's only
    // document and its XML tree made (not yet signed).
    void MontarXmlNFe(int NotaID, TKitNFe& Componente, TNotas& Nota);
    // The checks before a note is built (issuing company, parties, state and
    // city, CPF/CNPJ, CFOP direction); the first failure raises.
    static void ValidarNota(TNotas& Nota);
    // The same with the current company already read (the emission reads it once).
    static void ValidarNota(TNotas& Nota, TEmpresas& Empresa);

    // ---- Stored documents, read on the shared connection. A read of no row
    // gives an empty text.
    static QString ObterChaveAcesso(int NotaID);
    static QVariant ObterIDPorChave(const QString& ChaveAcesso);  // Null when no note has it
    static QString LerXmlNFe(int NotaID);
    static QString LerXmlNFePorChave(const QString& ChaveAcesso);
    static QString LerXmlAutorizacao(int NotaID);
    static QString LerXmlAutorizacaoPorChave(const QString& ChaveAcesso);
    static QString LerXmlAuxPorChave(const QString& ChaveAcesso);
    static QString LerXmlCancelamentoPorChave(const QString& ChaveAcesso);
    static QString LerXmlPedidoCancelamentoPorChave(const QString& ChaveAcesso);
    static QString LerXmlEPEC(int NotaID);  // the EPEC event's authorisation
    static QString LerXmlEventoPorProtocolo(const QString& Protocolo);
    static QString LerXmlAutEventoPorProtocolo(const QString& Protocolo);
    // nfeProc with its XML declaration: the signed NF-e and its protocol.
    static QString MontarProcNFePorChave(const QString& ChaveAcesso);
    // What the DANFE program reads: nfeProc for models 55 and 65, the two
    // texts one after the other for a CF-e (59), empty for anything else.
    static QString MontarXmlDANFE(int NotaID);
    static QString MontarXmlDANFEPorChave(const QString& ChaveAcesso);
    static QString MontarProcEventoNFe(const QString& Protocolo);
    static QString MontarProcCancNFe(const QString& ChaveAcesso);
    // The processed NF-e / cancellation as UTF-8 into Destino, or into a
    // new file (overwritten).
    static void GravarProcNFe(const QString& ChaveAcesso, QIODevice& Destino);
    static void SalvarProcNFe(const QString& ChaveAcesso, const QString& NomeArquivo);
    static void GravarProcCancNFe(const QString& ChaveAcesso, QIODevice& Destino);
    static void SalvarProcCancNFe(const QString& ChaveAcesso, const QString& NomeArquivo);
    // The DANFE of an authorised note through the outside DANFE program of
    // the station; Exception for a note sent and not authorised.
    static void ImprimirDANFE(int NotaID, bool Iex, int Copias, quint8 Visualizar, const QString& Email,
                              const QString& Impressora);
    static void ImprimirDANFEPorChave(const QString& ChaveAcesso, bool Iex, int Copias, quint8 Visualizar,
                                      const QString& Email, const QString& Impressora);
    static void ImprimirCartaCorrecao(const QString& ChaveAcesso, const QString& Protocolo, int Copias,
                                      quint8 Visualizar, const QString& Impressora);
    // E-mails the processed NF-e to the recipient when the company setting
    // asks for it. A missing note or a missing or invalid address is told to
    // Aviso as an error; a sending failure propagates. The attachment lives
    // in a private temporary folder, removed whatever happens.
    static void EnviarEmailNFe(int NotaID, const TPergunta& Aviso);

    // What a send authorised by SEFAZ leaves to be stored on the note.
    struct TEnvioAutorizado {
        int NumLote = 0;
        QString NumRecibo, ChaveAcesso, NfeXml;
        QString Status;  // "E" NF-e, "P" NFC-e, "T" late; replaced by "E"
        // The row keeps NfeXml already (stored before the send): not written
        // again, a blob rewritten being pages for nothing.
        bool XmlJaGuardado = false;
        // When given, the row (of the current company) is written only while
        // its status is this one (another station may have settled the note
        // meanwhile).
        QString SomenteComStatus;
    };
    // What GravarEnvio then GravarAutorizacao store, in one update of the row
    // (all or nothing); a Status other than "E", "P" or "T" is refused. On a
    // failure the backup log carries both and EPosAutorizacaoNfeError is raised.
    // False, nothing written, when the row no longer has SomenteComStatus.
    bool GravarEmissaoAutorizada(int NotaID, const TEnvioAutorizado& Envio, const QString& NumProtocolo,
                                 const QString& XmlAutorizacao);
    // The same in Ctx's transaction, for a caller that holds no note object.
    static bool GravarEmissaoAutorizada(TDBContext Ctx, int NotaID, const TEnvioAutorizado& Envio,
                                        const QString& NumProtocolo, const QString& XmlAutorizacao);

    // Status "D" with the send's data; Exception when the row is missing.
    void DenegarNota(int NotaID, int NumLote, const QString& NumRecibo, const QString& ChaveAcesso,
                     const QString& NfeXml, const QString& NumProtocolo, const QString& XmlAutorizacao);
    // Status "C" on the note of the key and on its lines. A key of no note
    // raises Exception: the cancellation is accepted at SEFAZ and must not
    // go unrecorded.
    void CancelarPorChaveAcesso(const QString& ChaveAcesso);
    // One notas_eventos row from the text of a bundle (IBundle::GetText);
    // dregistro is a date-time as StrToDateTime reads it (dd/mm/yyyy hh:nn:ss).
    void RegistrarEvento(const QString& Dados);
    // The note of the key with its lines, its payments (the change row too
    // when Opcoes is not 0) and cheques.
    bool LocalizarPorChaveAcesso(const QString& ChaveAcesso, int Opcoes);
    // Pending ("P") notes of every model sold from 1 January 2010 on, on the
    // shared connection.
    static int ContarPendentes();
    // Exception when the note of the key was sent and is not authorised ("E",
    // "T" or "P"); a key of no note and a note never sent pass. On the shared
    // connection.
    static void VerificarAutorizada(const QString& ChaveAcesso);
    static void VerificarAutorizadaPorId(int NotaID);
    // True when a line of the order is a service (product type "2" or "3");
    // false for a Null or unknown order.
    bool PedidoPossuiServico(const QVariant& PedidoID);

protected:
    // The parent's defaults, then form numbers 0 and no fiscal seal.
    void InicializarNovoRegistro() override;
};

// The CF-e SAT receipts (model "59") kept in notas.
class TCuponsFiscaisEletronicos : public TNotas {
    Q_OBJECT
public:
    using TNotas::TNotas;

    void SetNumeroSerieECF(const QString& Value);
    // As TNotas' (the current company's, status E, T, C or M, issued, the
    // end day whole, a blank CFOP for all), for model "59".
    bool FindEmitidasPorPeriodo(const IPeriodo& Periodo, int& Quantidade, const QString& CFOP) override;
    // ICMS, FCP, PIS, COFINS and the approximate taxes (IBPT table of the
    // current company's settings) of every line in effect, amounts cut to
    // cents; then the receipt's totals. The receipt's state must be one of
    // the 27 (uAppCore::EValidationError otherwise).
    void CalcularImpostos();
};
