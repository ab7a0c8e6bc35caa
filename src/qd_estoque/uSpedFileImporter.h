// Unit uSpedFileImporter: the reader of SPED Fiscal (EFD ICMS/IPI) text
// files for their inventory block: records 0000, H001, H005 and H010 are
// checked whole and handed to listeners; every other record is skipped.
#pragma once

#include <System.h>

#include <QFile>
#include <QString>

#include <functional>
#include <memory>

class TSpedFileProcessor;

struct TSped_0000 {
    QString CNPJ;
};

struct TSped_H001 {
    QString IND_MOV;
};

struct TSped_H005 {
    TDateTime DT_INV;
    double VL_INV = 0;
    QString MOT_INV;
};

struct TSped_H010 {
    QString COD_ITEM;
    QString UNID;
    double QTD = 0;
    double VL_UNIT = 0;  // a unit value: six decimal places in the layout
};

class IFileReader {
public:
    virtual ~IFileReader() = default;
    virtual bool Eof() = 0;
    // The next line without its line break (CR LF or LF); the line number advances.
    virtual void LerLinha(QString& Linha) = 0;
    virtual int NumeroLinha() = 0;  // of the line last read; 0 before the first
};
using IFileReaderPtr = std::shared_ptr<IFileReader>;

// A text file in ISO-8859-1, as the layout prescribes, open while the reader
// lives. EInOutError when it can't be opened or read.
class TFileReader : public IFileReader {
public:
    explicit TFileReader(const QString& Arquivo);
    bool Eof() override;
    void LerLinha(QString& Linha) override;
    int NumeroLinha() override { return FNumeroLinha; }

private:
    QFile FArquivo;
    int FNumeroLinha = 0;
};

class ISpedOuvinte0000 {
public:
    virtual ~ISpedOuvinte0000() = default;
    virtual void Registro0000(TSpedFileProcessor& Sender, const QString& CNPJ) = 0;
};

class ISpedOuvinteBlocoH {
public:
    virtual ~ISpedOuvinteBlocoH() = default;
    virtual void RegistroH001(TSpedFileProcessor& Sender, const QString& IndMov) = 0;
    virtual void RegistroH005(TSpedFileProcessor& Sender, const TSped_H005& Registro) = 0;
    virtual void RegistroH010(TSpedFileProcessor& Sender, const TSped_H010& Registro) = 0;
    virtual void FimBlocoH(TSpedFileProcessor& Sender) = 0;  // the processor never calls it
};

class ISpedProcessadorArquivo {
public:
    virtual ~ISpedProcessadorArquivo() = default;
    virtual int Executar(const QString& Arquivo) = 0;
};
using ISpedProcessadorArquivoPtr = std::shared_ptr<ISpedProcessadorArquivo>;

// The listener slots (not owned) and the start and end events.
class TSpedDataProcessor {
public:
    using TNotifyEvent = std::function<void(TSpedDataProcessor& Sender)>;
    void SetOuvinte0000(ISpedOuvinte0000* Ouvinte) { FOuvinte0000 = Ouvinte; }
    void SetOuvinteBlocoH(ISpedOuvinteBlocoH* Ouvinte) { FOuvinteBlocoH = Ouvinte; }
    ISpedOuvinte0000* Ouvinte0000() const { return FOuvinte0000; }
    ISpedOuvinteBlocoH* OuvinteBlocoH() const { return FOuvinteBlocoH; }
    TNotifyEvent OnInicio;
    TNotifyEvent OnFim;

private:
    ISpedOuvinte0000* FOuvinte0000 = nullptr;
    ISpedOuvinteBlocoH* FOuvinteBlocoH = nullptr;
};

class TSpedFileProcessor {
public:
    using TProgressoEvent = std::function<void(TSpedFileProcessor& Sender, const QString& Mensagem)>;

    explicit TSpedFileProcessor(IFileReaderPtr Leitor);
    TSpedDataProcessor& DataProcessor() { return FDataProcessor; }
    // Reads the whole file; the first error (uAppCore::EValidationError, naming
    // the line) ends the reading and reaches the caller, after OnFim.
    void Processar();
    int QtdeItens() const { return FQtdeItens; }  // H010 records handed on
    int NumeroLinha() const { return FLeitor->NumeroLinha(); }  // of the record being handed on
    TProgressoEvent OnProgresso;

private:
    void Despachar(const QString& Linha);
    IFileReaderPtr FLeitor;
    TSpedDataProcessor FDataProcessor;
    int FQtdeItens = 0;
};

namespace uSpedFileImporter {

// A number of the layout: digits with "," as the decimal separator, no
// thousands separator, an optional leading "-"; false for anything else.
bool LerNumero(const QString& Texto, double& Valor);

}  // namespace uSpedFileImporter
