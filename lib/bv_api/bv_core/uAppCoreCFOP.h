// Questions about fiscal operation codes (CFOP) and the reading of in-store
// scale barcodes, from unit uAppCore.
#pragma once

#include <Classes.h>
#include <System.h>

#include <QString>

#include <memory>

// Class functions over a CFOP given as four digits of text. Membership in a
// code list is an exact match of the whole code.
class TCFOP {
public:
    TCFOP() = delete;
    static bool EhEntrada(const QString& CFOP);
    static bool EhSaida(const QString& CFOP);
    // "EX" is the destination state of exports and imports.
    static bool CompativelComUF(const QString& CFOP, const QString& UFDestino, const QString& UFEmitente);
    static bool EhVenda(const QString& CFOP);
    static std::unique_ptr<TStringList> CFOPsVenda();
    // "'5101','5102',…" for SQL "in" lists.
    static QString CFOPsVendaTexto();
    static bool EhVendaOuAssemelhada(const QString& CFOP);
    static bool EhCompra(const QString& CFOP);
    static bool EhDevolucaoEntrada(const QString& CFOP);
    static bool EhDevolucaoSaida(const QString& CFOP);
    static bool EhDevolucao(const QString& CFOP);
    static bool EhTransferenciaEntrada(const QString& CFOP);
    static bool EhTransferenciaSaida(const QString& CFOP);
    static bool EhTransferencia(const QString& CFOP);
    static bool EhSubstituicaoTributaria(const QString& CFOP);
    static bool EhUsoConsumo(const QString& CFOP);
    static bool EhAtivoImobilizado(const QString& CFOP);
    static bool EhServicoTransporteEntrada(const QString& CFOP);
    static bool EhServicoTransporteSaida(const QString& CFOP);
    static bool EhServicoTransporte(const QString& CFOP);
    static bool EhEntregaFutura(const QString& CFOP);
};

// The reading of one barcode.
class ICodBarrasInfo {
public:
    virtual ~ICodBarrasInfo() = default;
    virtual bool GetInterno() const = 0;
    virtual QString GetCodigo() const = 0;
    virtual double GetValor() const = 0;  // kilograms when EhPeso, else the price
    virtual bool GetEhPeso() const = 0;
    virtual void SetInterno(bool Value) = 0;
    virtual void SetCodigo(const QString& Value) = 0;
    virtual void SetValor(double Value) = 0;
    virtual void SetEhPeso(bool Value) = 0;
};
using ICodBarrasInfoPtr = std::shared_ptr<ICodBarrasInfo>;

class TCodBarrasInfo : public ICodBarrasInfo {
public:
    bool GetInterno() const override { return FInterno; }
    QString GetCodigo() const override { return FCodigo; }
    double GetValor() const override { return FValor; }
    bool GetEhPeso() const override { return FEhPeso; }
    void SetInterno(bool Value) override { FInterno = Value; }
    void SetCodigo(const QString& Value) override { FCodigo = Value; }
    void SetValor(double Value) override { FValor = Value; }
    void SetEhPeso(bool Value) override { FEhPeso = Value; }

private:
    bool FInterno = false;
    QString FCodigo;
    double FValor = 0;
    bool FEhPeso = false;
};

class TAnalisadorCodBarras {
public:
    TAnalisadorCodBarras() = delete;
    // An in-store code has 13 characters and begins with "2": product code in
    // characters 2-5, then with TipoValor 1 a weight (6-9 kg, 10-12 g), else a
    // price (6-10 reais, 11-12 centavos). The check digit is not read. A
    // non-digit in the value positions raises EConvertError.
    static ICodBarrasInfoPtr Analisar(const QString& Codigo, Byte TipoValor);
};
