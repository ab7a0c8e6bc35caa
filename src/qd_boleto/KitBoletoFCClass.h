// The base of the layout printers: the output settings, the two-way link with
// one boleto component, and the PDF, HTML and JPG operations built on the two
// drawing operations a concrete layout supplies (Imprimir, ImprimirStream).
// The renderer that draws the slips lives in a later layer.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class TKitBoleto;
class TKitTitulo;
class TStream;

enum TKitBolLayOut {
    lPadrao, lCarne, lFatura, lPadraoEntrega, lReciboTopo, lPadraoEntrega2, lFaturaDetal, lTermica80mm,
    lPadraoPIX, lPrestaServicos, lCarneA5
};
enum TKitBoletoFCFiltro { fiNenhum, fiPDF, fiHTML, fiJPG };

// PictureLogo receives the logo's image file bytes.
using TKitBoletoFCOnObterLogo = std::function<void(QByteArray& PictureLogo, int NumeroBanco)>;

class TKitBoletoFCClass {
public:
    TKitBoletoFCClass() = default;
    virtual ~TKitBoletoFCClass();
    TKitBoletoFCClass(const TKitBoletoFCClass&) = delete;
    TKitBoletoFCClass& operator=(const TKitBoletoFCClass&) = delete;

    TKitBoletoFCOnObterLogo OnObterLogo;
    TKitBoleto* KitBoleto() const { return FKitBoleto; }
    void SetKitBoleto(TKitBoleto* Value);
    TKitBolLayOut LayOut = lPadrao;
    bool MostrarPreview = true;
    bool MostrarSetup = true;
    bool MostrarProgresso = true;
    int NumCopias() const { return FNumCopias; }
    void SetNumCopias(int Value) { FNumCopias = Value < 0 ? 0 : Value; }
    TKitBoletoFCFiltro Filtro = fiNenhum;
    QString SoftwareHouse;
    QString PrinterName;
    // Empty reads as the program's "Logos" folder (and stays so).
    QString DirLogo();
    void SetDirLogo(const QString& Value);
    // The computed full name: the stored name's folder (else the program's)
    // and its file name (else "boleto").
    QString NomeArquivo();
    void SetNomeArquivo(const QString& Value);
    bool CalcularNomeArquivoPDFIndividual = true;
    QString PdfSenha;   // handed to the renderer only
    bool AlterarEscalaPadrao = false;
    int NovaEscala = 96;
    QString TituloPreview;
    double MargemInferior = 0, MargemSuperior = 0, MargemEsquerda = 0, MargemDireita = 0;
    int IndiceImprimirIndividual = -1;   // -1: every title

    // The drawing operations. The bodies here only check; a concrete layout
    // calls them first and then renders to Filtro / into the stream.
    virtual void Imprimir() = 0;
    virtual void ImprimirStream(TStream* Stream) = 0;
    virtual QString GerarPDF();   // the name of the file written
    virtual QString GerarPDFIndice(int Indice);
    virtual void GerarPDFStream(TStream* Stream);
    virtual void GerarPDFStreamIndice(int Indice, TStream* Stream);
    virtual void GerarHTML();
    virtual void GerarJPG();

    QString ArquivoLogo();
    void CarregarLogo(QByteArray& PictureLogo, int NumeroBanco);
    QString NomeArquivoPDFIndividual(const QString& NomeArquivoBase, int Indice);
    QString FormatarAceite(const TKitTitulo& Titulo);

private:
    friend class TKitBoleto;
    void ChecarAssociado() const;
    void ChecarLista() const;
    void GerarArquivo(TKitBoletoFCFiltro AFiltro, const QString& Extensao);

    TKitBoleto* FKitBoleto = nullptr;   // not owned
    int FNumCopias = 1;
    QString FDirLogo;
    QString FNomeArquivo;
    QString FNomeArquivoCalculado;
};
