// The XML document of the NF-e core library: loaded from text, signed in
// place with an A1 certificate (enveloped XML-DSig as SEFAZ takes it),
// validated against the official schemas and checked for its signatures.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct _xmlDoc;
struct _xmlNode;
struct TDFeSSL;
class TCertificadoA1;
class TKitXmlDocument;

// Loads the certificate of that serial and store (ObterCertificado: its
// validity checked) into the DF-e component's certificate object: the
// holder's CNPJ and the signer NotaFiscal.AssinarNota uses, which signs with
// TArquivoXml.
void CarregarCertificadoDFe(TDFeSSL& SSL, const QString& NumeroSerie, int Local);

// 1 "1.10", 2 "2.00", 3 "2.01", 4 "3.10", 5 "4.00"; empty for any other code.
QString VersaoLayoutNFe(int Codigo);

// One complaint of the schema: the line of the loaded text it is about (0 for
// a node added since, such as a signature), the path of its element or
// attribute from the root ("NFe/infNFe/emit/CNPJ", "NFe/infNFe/@versao";
// empty when libxml2 names none), libxml2's own text and its error code.
struct TErroEsquema {
    int Linha = 0;
    QString Campo;
    QString Mensagem;
    int Codigo = 0;
};

class TArquivoXml {
public:
    TArquivoXml();
    ~TArquivoXml();
    TArquivoXml(const TArquivoXml&) = delete;
    TArquivoXml& operator=(const TArquivoXml&) = delete;

    // Replaces the document with the text; raises ENfeCoreException when it is not well-formed.
    void Carregar(const QString& Xml);
    // Replaces the document with the writer's tree, handed to libxml2 node by
    // node: the same document its text would give, without making the text.
    void Carregar(const TKitXmlDocument& Documento);
    // Replaces the document with the enviNFe batch (idLote in 15 digits,
    // indSinc 1) of the note Nota holds, alone or in a batch; false, the
    // document untouched, when Nota has no NFe.
    bool MontarEnviNFe(int NumLote, const TArquivoXml& Nota);
    // The same batch built around this document's own NFe root, which it
    // takes in place instead of a copy; false, the document untouched, when
    // the root is no NFe or is not the document's only node.
    bool EnvolverEmEnviNFe(int NumLote);
    // The local name of the root element; empty with no document.
    QString Raiz() const;
    // The text of the element reached from the root through the first child
    // of each local name; empty when one is missing.
    QString TextoNoCaminho(const QStringList& Caminho) const;
    // The layout code (5 = "4.00") gives the schema version of a root without
    // "versao"; with an unknown code such a root is not validated at all.
    void DefinirVersaoLayout(int Codigo);
    void DefinirPastaSchemas(const QString& Pasta);
    const QString& PastaSchemas() const { return FPastaSchemas; }
    // Signs the first element of that name ("infNFe", "infEvento", "infInut")
    // with the certificate of that serial in store Local (1 or 2); the
    // Signature becomes the element's next sibling, replacing an older one.
    void Assinar(const QString& Elemento, const QString& NumeroSerie, int Local);
    // The same with a certificate already opened (AbrirCertificadoA1), whose
    // validity the caller has checked.
    void Assinar(const QString& Elemento, const TCertificadoA1& Certificado);
    // Validates against "<root>_v<versao>.xsd" of the schemas folder; Erro
    // takes libxml2's messages, one a line.
    bool Validar(QString& Erro);
    // The same, each complaint with its line and field.
    bool Validar(QList<TErroEsquema>& Erros);
    // The same against "<NomeEsquema>_v<versao>.xsd": the document of an event,
    // whose root "evento" each kind of event defines in a schema of its own
    // ("eventoCancNFe", "CCe", "EPEC").
    bool Validar(const QString& NomeEsquema, QList<TErroEsquema>& Erros);
    // The current text, signatures included, with its XML declaration.
    QString ObterXml() const;
    // ObterXml of a batch EnvolverEmEnviNFe built, given XmlNota, the text
    // ObterXml gave of its note just before: the note is not written again.
    // Any other document is written whole.
    QString ObterXmlLote(const QString& XmlNota);
    // The same batch's text around XmlNota without reading it into a tree:
    // the note's bytes as they are, the batch's own elements as ObterXmlLote
    // writes them. Null when XmlNota is not, after the declaration ObterXml
    // writes, one NFe element of the NF-e namespace and nothing beside it, or
    // when "<NFe" or "</NFe>" stands anywhere else in it: such a text goes by
    // the tree, which tells what it holds.
    static QString LoteEmTornoDoTexto(int NumLote, const QString& XmlNota);
    // True when the document has signatures and every one verifies with the
    // certificate it carries.
    bool Verificar();

private:
    _xmlDoc* FDoc = nullptr;
    _xmlNode* FNotaEnvolvida = nullptr;  // the note EnvolverEmEnviNFe put below the batch
    int FVersaoLayout = 5;
    QString FPastaSchemas;
};
