#include "KitBoletoFCClass.h"

#include "KitBoleto.h"
#include "KitBoletoException.h"

#include <SysUtils.h>
#include <ztFunc.h>

#include <QFile>

namespace {

QString NaoAssociado() { return QStringLiteral("Componente não está associado a KitBoleto"); }

// The temporary output settings of one call, put back however it ends.
class TAjustesSalvos {
public:
    explicit TAjustesSalvos(TKitBoletoFCClass& Impressora)
        : FImpressora(Impressora), FFiltro(Impressora.Filtro), FMostrarPreview(Impressora.MostrarPreview),
          FMostrarSetup(Impressora.MostrarSetup), FPrinterName(Impressora.PrinterName) {}
    ~TAjustesSalvos() {
        FImpressora.Filtro = FFiltro;
        FImpressora.MostrarPreview = FMostrarPreview;
        FImpressora.MostrarSetup = FMostrarSetup;
        FImpressora.PrinterName = FPrinterName;
    }
    TAjustesSalvos(const TAjustesSalvos&) = delete;
    TAjustesSalvos& operator=(const TAjustesSalvos&) = delete;

    // A file or stream output never stops for a dialog.
    void SemDialogos(TKitBoletoFCFiltro Filtro, bool SemImpressora) {
        FImpressora.Filtro = Filtro;
        FImpressora.MostrarPreview = false;
        FImpressora.MostrarSetup = false;
        if (SemImpressora)
            FImpressora.PrinterName.clear();
    }

private:
    TKitBoletoFCClass& FImpressora;
    TKitBoletoFCFiltro FFiltro;
    bool FMostrarPreview;
    bool FMostrarSetup;
    QString FPrinterName;
};

class TIndiceTemporario {
public:
    TIndiceTemporario(int& Indice, int Valor) : FIndice(Indice), FAnterior(Indice) { Indice = Valor; }
    ~TIndiceTemporario() { FIndice = FAnterior; }
    TIndiceTemporario(const TIndiceTemporario&) = delete;
    TIndiceTemporario& operator=(const TIndiceTemporario&) = delete;

private:
    int& FIndice;
    int FAnterior;
};

QString ArquivoLogoBanco(const QString& Pasta, int NumeroBanco) {
    const QString base = IncludeTrailingPathDelimiter(Pasta) + QStringLiteral("%1").arg(NumeroBanco, 3, 10, QChar(u'0'));
    const QString png = base + QStringLiteral(".png");
    return FileExists(png) ? png : base + QStringLiteral(".bmp");
}

} // namespace

TKitBoletoFCClass::~TKitBoletoFCClass() {
    SetKitBoleto(nullptr);
}

void TKitBoletoFCClass::SetKitBoleto(TKitBoleto* Value) {
    if (Value == FKitBoleto)
        return;
    TKitBoleto* anterior = FKitBoleto;
    FKitBoleto = nullptr;
    if (anterior && anterior->FKitBoletoFC == this)
        anterior->FKitBoletoFC = nullptr;
    if (Value)
        Value->SetKitBoletoFC(this);
}

QString TKitBoletoFCClass::DirLogo() {
    if (FDirLogo.isEmpty())
        FDirLogo = IncludeTrailingPathDelimiter(PastaDoPrograma()) + QStringLiteral("Logos");
    return FDirLogo;
}

void TKitBoletoFCClass::SetDirLogo(const QString& Value) {
    QString pasta = Value.trimmed();
    while (pasta.endsWith(u'\\') || pasta.endsWith(u'/'))
        pasta.chop(1);
    FDirLogo = pasta;
}

QString TKitBoletoFCClass::NomeArquivo() {
    if (FNomeArquivoCalculado.isEmpty()) {
        QString pasta = ExtractFilePath(FNomeArquivo);
        if (pasta.isEmpty())
            pasta = PastaDoPrograma();
        QString nome = ExtractFileName(FNomeArquivo);
        if (nome.isEmpty())
            nome = QStringLiteral("boleto");
        FNomeArquivoCalculado = (IncludeTrailingPathDelimiter(pasta) + nome).trimmed();
    }
    return FNomeArquivoCalculado;
}

void TKitBoletoFCClass::SetNomeArquivo(const QString& Value) {
    FNomeArquivo = Value.trimmed();
    FNomeArquivoCalculado.clear();
}

void TKitBoletoFCClass::ChecarAssociado() const {
    if (!FKitBoleto)
        throw EKitBoleto(NaoAssociado());
}

void TKitBoletoFCClass::ChecarLista() const {
    if (FKitBoleto->ListadeBoletos().Count() == 0)
        throw EKitBoleto(QStringLiteral("Lista de Boletos está vazia"));
}

void TKitBoletoFCClass::Imprimir() {
    ChecarAssociado();
    ChecarLista();
}

void TKitBoletoFCClass::ImprimirStream(TStream* Stream) {
    ChecarAssociado();
    if (!Stream)
        throw EKitBoleto(QStringLiteral("Stream não pode ser nulo"));
    ChecarLista();
}

QString TKitBoletoFCClass::GerarPDF() {
    if (NomeArquivo().isEmpty())
        throw EKitBoleto(QStringLiteral("NomeArquivo não especificado"));
    ChecarAssociado();
    const QString lembrado = NomeArquivo();
    const bool individual = IndiceImprimirIndividual >= 0 && CalcularNomeArquivoPDFIndividual;
    QString resultado;
    try {
        TAjustesSalvos salvos(*this);
        salvos.SemDialogos(fiPDF, true);
        ChecarLista();
        if (individual)
            SetNomeArquivo(NomeArquivoPDFIndividual(lembrado, IndiceImprimirIndividual));
        else
            SetNomeArquivo(ChangeFileExt(lembrado, QStringLiteral(".pdf")));
        Imprimir();
        resultado = NomeArquivo();
    } catch (...) {
        if (individual)
            SetNomeArquivo(lembrado);
        throw;
    }
    if (individual)
        SetNomeArquivo(lembrado);
    return resultado;
}

QString TKitBoletoFCClass::GerarPDFIndice(int Indice) {
    TIndiceTemporario indice(IndiceImprimirIndividual, Indice);
    return GerarPDF();
}

void TKitBoletoFCClass::GerarPDFStream(TStream* Stream) {
    ChecarAssociado();
    TAjustesSalvos salvos(*this);
    salvos.SemDialogos(fiPDF, false);
    ImprimirStream(Stream);
}

void TKitBoletoFCClass::GerarPDFStreamIndice(int Indice, TStream* Stream) {
    TIndiceTemporario indice(IndiceImprimirIndividual, Indice);
    GerarPDFStream(Stream);
}

void TKitBoletoFCClass::GerarArquivo(TKitBoletoFCFiltro AFiltro, const QString& Extensao) {
    if (NomeArquivo().isEmpty())
        throw EKitBoleto(QStringLiteral("NomeArquivo não especificado"));
    SetNomeArquivo(ChangeFileExt(NomeArquivo(), Extensao));
    TAjustesSalvos salvos(*this);
    salvos.SemDialogos(AFiltro, true);
    Imprimir();
}

void TKitBoletoFCClass::GerarHTML() {
    GerarArquivo(fiHTML, QStringLiteral(".html"));
}

void TKitBoletoFCClass::GerarJPG() {
    GerarArquivo(fiJPG, QStringLiteral(".jpg"));
}

QString TKitBoletoFCClass::ArquivoLogo() {
    ChecarAssociado();
    return ArquivoLogoBanco(DirLogo(), FKitBoleto->Banco().Numero());
}

void TKitBoletoFCClass::CarregarLogo(QByteArray& PictureLogo, int NumeroBanco) {
    if (OnObterLogo) {
        OnObterLogo(PictureLogo, NumeroBanco);
        return;
    }
    PictureLogo.clear();
    QFile arquivo(ArquivoLogoBanco(DirLogo(), NumeroBanco));
    if (arquivo.open(QIODevice::ReadOnly))
        PictureLogo = arquivo.readAll();
}

QString TKitBoletoFCClass::NomeArquivoPDFIndividual(const QString& NomeArquivoBase, int Indice) {
    ChecarAssociado();
    const QString digitos = SomenteNumeros(FKitBoleto->ListadeBoletos().Items(Indice).NumeroDocumento);
    if (!NomeArquivoBase.trimmed().isEmpty())
        return ChangeFileExt(NomeArquivoBase, QString()) + u'_' + digitos + QStringLiteral(".pdf");
    return IncludeTrailingPathDelimiter(PastaDoPrograma()) + digitos + QStringLiteral(".pdf");
}

QString TKitBoletoFCClass::FormatarAceite(const TKitTitulo& Titulo) {
    ChecarAssociado();
    return FKitBoleto->Banco().BancoClass().AceiteToCodigoSN(Titulo);
}
