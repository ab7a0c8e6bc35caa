// Base of the fiscal-document writers: the typed-field operation through which
// every value of a document is formatted, checked and added, the CNPJ/CPF
// fields, the alert lines and the empty Signature group. Bad data never raises:
// each violated rule leaves one alert line and the value is written as it is,
// except for the characters the layouts' text type refuses (see AdicionarCampo).
#pragma once

#include "KitXmlBase.h"

#include <Classes.h>

#include <QString>
#include <QStringView>
#include <QVariant>

#include <concepts>
#include <memory>
#include <string>

class Currency;
class TSignature;

inline constexpr QStringView FormatoAlertaPadrao = u"TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";

class TKitXmlWriterOptions {
public:
    virtual ~TKitXmlWriterOptions() = default;

    QChar DecimalChar = u'.';
    bool SomenteValidar = false;  // check and alert only: no elements
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    // A decimal with no fraction is written as a whole number, and the point is
    // not counted in the lengths.
    bool SuprimirDecimais = false;
    QString FormatoAlerta = FormatoAlertaPadrao.toString();
    QString QuebraLinha = QStringLiteral(";");
};

// A field's value as the writer is handed it: a text or a number of the
// kinds a model holds is read where it lies (a note has thousands of fields),
// anything else through its QVariant. Valid while the value it points at.
struct TKitValorDado {
    enum TForma : quint8 { fVariante, fTexto, fMoeda, fInteiro, fReal };
    TForma Forma;
    const void* Dado;

    static TKitValorDado De(const QVariant& V) { return {fVariante, &V}; }
    static TKitValorDado De(const QString& V) { return {fTexto, &V}; }
    static TKitValorDado De(const Currency& V) { return {fMoeda, &V}; }
    static TKitValorDado De(const int& V) { return {fInteiro, &V}; }
    static TKitValorDado De(const double& V) { return {fReal, &V}; }
    // The value as the QVariant a caller would have built of it.
    QVariant ComoVariante() const;
};

// The written form of one field value, shared by the DOM writer and the text
// generator: the text of the text kinds, the ASCII form of the others.
class TKitValorCampo {
public:
    // Gerador: the text generator's kinds, which write nothing for 12, 20, 23
    // and 25 and the boolean at 24. The DOM writer itself skips 6 and 19.
    void Formatar(TKitTipoCampo Tipo, int Min, const QVariant& Valor, QChar DecimalChar, bool SuprimirDecimais,
                  bool Gerador = false);
    // The same for a text value, read in place by the text kinds.
    void Formatar(TKitTipoCampo Tipo, int Min, const QString& Valor, QChar DecimalChar, bool SuprimirDecimais,
                  bool Gerador = false);
    // The same for any form the writer is handed (DOM writer numbering): the
    // number kinds read a number of the model without a QVariant, and write
    // what its QVariant would give.
    void Formatar(TKitTipoCampo Tipo, int Min, const TKitValorDado& Valor, QChar DecimalChar, bool SuprimirDecimais);
    int Tamanho() const { return UsaTexto ? int(Texto.size()) : int(Ascii.size()); }
    // Not yet cleaned up.
    QString ComoTexto() const {
        return UsaTexto ? Texto.toString() : QString::fromLatin1(Ascii.data(), qsizetype(Ascii.size()));
    }

    TKitValorCampo() = default;
    TKitValorCampo(const TKitValorCampo&) = delete;
    TKitValorCampo& operator=(const TKitValorCampo&) = delete;

    // The text of the text kinds: a view of the formatted value's own string
    // when it needs no change (no copy per field), else of Proprio. Valid while
    // the value formatted lives.
    QStringView Texto;
    QString Proprio;
    std::string Ascii;
    bool UsaTexto = false;
    bool Vazio = false;        // zero numbers count as empty; the caller decides for required ones
    bool CasasDemais = false;  // a decimal with more places than its kind

    void Limpar();

private:
    void DefinirTexto(TKitTipoCampo Tipo, int Min, QStringView Fonte);
    void FormatarInteiro(int Min, qint64 Valor);
};

class TKitXmlWriter {
public:
    TKitXmlWriter();
    virtual ~TKitXmlWriter();
    TKitXmlWriter(const TKitXmlWriter&) = delete;
    TKitXmlWriter& operator=(const TKitXmlWriter&) = delete;

    TStringList& ListaDeAlertas() { return FListaDeAlertas; }
    // The faults that make the document unusable, one a line, each also an
    // alert: a text that the folding of refused characters left shorter than
    // its field's minimum (an emoji for a product's name). Nobody may sign,
    // save or send a document that has one. Cleared with the alerts.
    TStringList& ListaDeErros() { return FListaDeErros; }
    TKitXmlDocument& Documento() { return FDocumento; }
    // Made by CriarOpcoes on first use, so a derived writer's constructor body
    // already gets its own options class.
    TKitXmlWriterOptions& Opcoes();
    QString Prefixo() const { return FPrefixo; }
    void SetPrefixo(const QString& Value) { FPrefixo = Value; }

    // With a Prefixo the name becomes Prefixo:Nome. A plain field of
    // AdicionarCampo written without a tree (GerarXml) does not come here.
    virtual TKitXmlElement CriarElemento(QAnyStringView Nome, QAnyStringView Namespace = {},
                                         QAnyStringView PrefixoNamespace = {});
    // Ocorrencias: 1 required, 0 optional, negative skips the field. Returns the
    // element to append, or none (optional and empty, or SomenteValidar).
    // With TratarConteudo a text keeps printable Latin-1 only, as the
    // layouts' text type wants: quotes, dashes, "€", tabs and the like take
    // their plain form, and a character without one is dropped with the alert
    // "Caracteres não aceitos pela SEFAZ foram removidos".
    // Atributo: "name=value". ID and TAG are views (a literal costs no
    // conversion): the writer runs this for every field of a document.
    virtual TKitXmlElement AdicionarCampo(TKitTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min, int Max,
                                          int Ocorrencias, const QVariant& Valor, QAnyStringView Descricao = {},
                                          bool TratarConteudo = true, const QString& Atributo = QString());
    // The same for a text, a Currency, an int or a double, without wrapping
    // it in a QVariant: a document's fields are mostly texts and amounts. The
    // field is written as from the QVariant of the value. Only these types
    // themselves come here (a bool, a char pointer or a qint64 still goes to
    // the QVariant form).
    template <class T>
        requires std::same_as<T, QString> || std::same_as<T, Currency> || std::same_as<T, int> ||
                 std::same_as<T, double>
    TKitXmlElement AdicionarCampo(TKitTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min, int Max,
                                  int Ocorrencias, const T& Valor, QAnyStringView Descricao = {},
                                  bool TratarConteudo = true, const QString& Atributo = QString()) {
        return AdicionarFormatado(Tipo, ID, TAG, Min, Max, Ocorrencias, TKitValorDado::De(Valor), Descricao,
                                  TratarConteudo, Atributo);
    }
    virtual std::unique_ptr<TKitXmlWriterOptions> CriarOpcoes() = 0;
    virtual void GerarDocumentoXml() = 0;
    // The document's text (what Documento().Xml() gives after
    // GerarDocumentoXml), written as the document is built, without a tree;
    // Documento() is left empty. A writer that builds an element out of
    // reading order (see TKitXmlDocument::IniciarFluxo) gets the same text
    // through the tree, which then stays in Documento().
    QByteArray GerarXml();
    // Whether the last GerarXml wrote its text without the tree.
    bool TextoSemArvore() const { return FTextoSemArvore; }

    // A value of 12 or more letters and digits, or none, is a CNPJ; 1 to 11 a CPF.
    TKitXmlElement AdicionarCNPJCPF(const QString& IDCNPJ, const QString& IDCPF, bool PreencherZeros, bool Obrigatorio,
                                    const QString& Valor);
    // A party abroad (cPais other than 1058) gets an empty CNPJ.
    TKitXmlElement AdicionarCNPJ(const QString& ID, const QString& Valor, bool Obrigatorio = true, int cPais = 1058);
    void RegistrarAlerta(const QString& ID, const QString& TAG, const QString& Mensagem,
                         const QString& Descricao = QString());
    // Records "Número de ocorrências maior que o máximo permitido - Máximo N"
    // when Quantidade exceeds Maximo; the caller still writes every entry.
    void AlertarOcorrencias(const QString& ID, const QString& TAG, int Quantidade, int Maximo,
                            const QString& Descricao);
    TKitXmlElement GerarSignature(const TSignature& Assinatura);
    static QString TratarTexto(bool RetirarEspacos, const QString& Texto, bool RetirarAcentos,
                               const QString& QuebraLinha, bool TrocarQuebras = true);

private:
    TKitXmlElement AdicionarFormatado(TKitTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min, int Max,
                                      int Ocorrencias, const TKitValorDado& Valor, QAnyStringView Descricao,
                                      bool TratarConteudo, const QString& Atributo);
    // The rare steps of AdicionarFormatado, kept out of its way: the field
    // again with its tag trimmed; the folding of refused characters (the new
    // examination of the text returned); the field's alert lines.
    Q_DECL_COLD_FUNCTION TKitXmlElement AdicionarComTagAparada(TKitTipoCampo Tipo, QAnyStringView ID,
                                                               QAnyStringView TAG, int Min, int Max, int Ocorrencias,
                                                               const TKitValorDado& Valor, QAnyStringView Descricao,
                                                               bool TratarConteudo, const QString& Atributo);
    Q_DECL_COLD_FUNCTION quint8 DobrarCampo(TKitTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min,
                                            bool Obrigatorio, const TKitValorDado& Valor, QAnyStringView Descricao);
    Q_DECL_COLD_FUNCTION void AlertarCampo(TKitTipoCampo Tipo, QAnyStringView ID, QAnyStringView TAG, int Min, int Max,
                                           bool Obrigatorio, bool Vazio, bool DigitosInvalidos,
                                           const TKitValorDado& Valor, QAnyStringView Descricao);
    static QString TextoDoValor(const TKitValorDado& Valor);
    // Tratar: the text needs the clean-up of the options.
    TKitXmlElement CriarCampo(QAnyStringView TAG, bool ComConteudo, bool Tratar, const QString& Atributo);
    // TratarTexto into a buffer kept from field to field.
    QStringView TratarTextoVista(QStringView Texto);

    TStringList FListaDeAlertas;
    TStringList FListaDeErros;
    TKitXmlDocument FDocumento;
    std::unique_ptr<TKitXmlWriterOptions> FOpcoes;
    QString FPrefixo;
    TKitValorCampo FCampo;  // the field being added, reused from field to field
    QString FTratado;
    bool FTextoSemArvore = false;
};
