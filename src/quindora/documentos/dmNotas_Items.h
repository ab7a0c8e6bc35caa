// Unit dmNotas_Items: the lines of fiscal documents (table notas_items): the
// product or service, quantities and prices, discounts, the bases and amounts
// of every tax, and the per-line data of the electronic document. Each posted
// line is written at once, with its record digest, in the object's
// transaction; the caller commits. Amount setters marked "cut" store the value
// cut (not rounded) to two or three decimals, as the fiscal documents keep it.
#pragma once

#include "dmNotasItensDI.h"

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

#include <memory>

class TBaseProdutos;

class TNotas_Items : public TDataSetBizObj {
    Q_OBJECT
public:
    // ItensDI is opened empty (document -1) on the same context.
    explicit TNotas_Items(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TNotas_Items() override;

    // Not provided (raises EOperacaoInvalida): Append and Insert need the
    // object opened by one of its look-ups first.
    bool FindByKey(const QVariant& Key) override;
    bool FindAll(const QString& Ordem, int Opcao) override;  // unsupported: false
    bool CheckExist(const QVariant& Key) override;           // unsupported: false
    // The lines of NotaID (a non-Null ItemID: that line only); -1 opens none.
    bool FindByNotaItem(int NotaID, const QVariant& ItemID);
    bool FindByNota(const QVariant& NotaID);  // Null opens none
    // As FindByNotaItem; a non-blank Ordem (a column list) becomes the order
    // of this and every later look-up of the object.
    bool FindByNotaItemOrdenado(int NotaID, const QVariant& ItemID, const QString& Ordem);
    bool FindByID(int ID);
    int GetQtdeLinhas();

    // The record digest of the notas_items row DataSet stands on (or is writing).
    static QString CalcularHash(TDataSet& DataSet);
    QString GerarHash();

    TNotas_Itens_DI& ItensDI() { return *FItensDI; }
    // Attached and still owned by the caller (never freed here); it follows
    // the current line's product. nullptr detaches it.
    TBaseProdutos* Produto() const { return FProduto; }
    void SetProduto(TBaseProdutos* Value);

    QString GetCodProduto();
    void SetCodProduto(const QString& Value);  // repositions an attached product
    // A percentage gives the amount by the standard discount (cut to cents);
    // an amount gives the percentage of price × quantity, unrounded, or 0
    // when price × quantity is 0.
    double GetPercDesc();
    void SetPercDesc(double Value);
    double GetValorDesc();
    void SetValorDesc(double Value);

    int GetID();
    void SetID(int Value);
    void SetNotaID(int Value);
    int GetItemID();
    void SetItemID(int Value);
    void SetCodEmpresa(const QString& Value);
    QString GetDescrServico();
    void SetDescrServico(const QString& Value);
    QString GetUnidade();
    void SetUnidade(const QString& Value);
    double GetUnidTrans();
    void SetUnidTrans(double Value);
    QString GetStatus();
    void SetStatus(const QString& Value);
    QString GetTributacao();
    void SetTributacao(const QString& Value);
    QString GetCFOP();
    void SetCFOP(const QString& Value);
    QString GetCST();
    void SetCST(const QString& Value);
    QString GetCSTIPI();
    void SetCSTIPI(const QString& Value);
    QString GetCSTPIS();
    void SetCSTPIS(const QString& Value);
    QString GetCSTCOFINS();
    void SetCSTCOFINS(const QString& Value);
    QString GetCSTIBSCBS();
    void SetCSTIBSCBS(const QString& Value);
    QString GetClassTribIBSCBS();
    void SetClassTribIBSCBS(const QString& Value);
    QString GetCodNCM();
    void SetCodNCM(const QString& Value);
    QVariant GetCodANP();
    void SetCodANP(const QVariant& Value);
    QVariant GetDescANP();
    void SetDescANP(const QVariant& Value);
    QString GetNumFCI();
    void SetNumFCI(const QString& Value);
    QString GetLote();
    TDateTime GetDataFabricacao();
    TDateTime GetDataVencimento();
    QVariant GetNumPedCpr();
    QVariant GetNumItPedCpr();
    QVariant GetUFConsumo();
    void SetUFConsumo(const QVariant& Value);
    void SetMecanicoID(const QVariant& Value);
    void SetItemRefID(const QVariant& Value);

    double GetQtde();
    void SetQtde(double Value);  // cut 3
    double GetPreco();
    void SetPreco(double Value);  // cut 2
    double GetSubtotal();
    void SetSubtotal(double Value);
    double GetValorLiquido();
    void SetValorLiquido(double Value);
    double GetVrLiq();
    void SetVrLiq(double Value);
    double GetVrRateioDesc();
    void SetVrRateioDesc(double Value);
    double GetVrFrete();
    void SetVrFrete(double Value);  // cut 2
    double GetPercFrete();
    void SetPercFrete(double Value);
    double GetVrSeguro();
    void SetVrSeguro(double Value);  // cut 2
    double GetPercSeguro();
    void SetPercSeguro(double Value);
    double GetVrDespesas();
    void SetVrDespesas(double Value);  // cut 2
    double GetPercDespesas();
    void SetPercDespesas(double Value);
    double GetVrFreteCT();
    void SetVrFreteCT(double Value);
    double GetPrecoCompra();
    void SetPrecoCompra(double Value);  // cut 2
    double GetPrecoCusto();
    void SetPrecoCusto(double Value);  // cut 2
    double GetVrComissaoVend();
    void SetVrComissaoVend(double Value);  // cut 2
    double GetPercCustoAdic();
    void SetPercCustoAdic(double Value);
    double GetVrCustoAdic();
    void SetVrCustoAdic(double Value);
    double GetPercCustoAdicFrete();
    void SetPercCustoAdicFrete(double Value);
    double GetVrCustoAdicFrete();
    void SetVrCustoAdicFrete(double Value);

    double GetPercICMS();
    void SetPercICMS(double Value);
    double GetFatorRed();
    void SetFatorRed(double Value);
    double GetVrBaseICMS();
    void SetVrBaseICMS(double Value);  // cut 2
    double GetVrICMS();
    void SetVrICMS(double Value);  // cut 2
    double GetVrBaseOutrasICMS();
    void SetVrBaseOutrasICMS(double Value);  // cut 2
    double GetVrBaseIsentasICMS();
    void SetVrBaseIsentasICMS(double Value);  // cut 2
    double GetVrBaseNaoTribICMS();
    void SetVrBaseNaoTribICMS(double Value);  // cut 2
    double GetMVA();
    void SetMVA(double Value);  // cut 2
    double GetPercICMSST();
    void SetPercICMSST(double Value);
    double GetPercST();
    void SetPercST(double Value);
    double GetVrBaseICMSST();
    void SetVrBaseICMSST(double Value);  // cut 2
    double GetVrICMSST();
    void SetVrICMSST(double Value);  // cut 2
    double GetVrICMSSubstituto();
    void SetVrICMSSubstituto(double Value);
    double GetPercBaseRedEfet();
    void SetPercBaseRedEfet(double Value);
    double GetVrBaseEfet();
    void SetVrBaseEfet(double Value);
    double GetPercICMSEfet();
    void SetPercICMSEfet(double Value);
    double GetVrICMSEfet();
    void SetVrICMSEfet(double Value);
    double GetPercFCP();
    void SetPercFCP(double Value);
    double GetVrBaseFCP();
    void SetVrBaseFCP(double Value);
    double GetVrFCP();
    void SetVrFCP(double Value);
    double GetVrBaseFCPST();
    void SetVrBaseFCPST(double Value);
    double GetVrFCPST();
    void SetVrFCPST(double Value);
    double GetPercFCPSTRet();
    void SetPercFCPSTRet(double Value);
    double GetVrBaseFCPSTRet();
    void SetVrBaseFCPSTRet(double Value);
    double GetVrFCPSTRet();
    void SetVrFCPSTRet(double Value);
    double GetVrBaseICMSUFDest();
    void SetVrBaseICMSUFDest(double Value);
    double GetPercICMSUFDest();
    void SetPercICMSUFDest(double Value);
    double GetPercICMSInter();
    void SetPercICMSInter(double Value);
    double GetVrICMSUFDest();
    void SetVrICMSUFDest(double Value);
    double GetVrBaseFCPUFDest();
    void SetVrBaseFCPUFDest(double Value);
    double GetPercFCPUFDest();
    void SetPercFCPUFDest(double Value);
    double GetVrFCPUFDest();
    void SetVrFCPUFDest(double Value);
    double GetPercIPI();
    void SetPercIPI(double Value);
    double GetVrBaseIPI();
    void SetVrBaseIPI(double Value);
    double GetValorIPI();
    void SetValorIPI(double Value);
    double GetPercIPIDevolucao();
    void SetPercIPIDevolucao(double Value);
    double GetVrIPIDevolucao();
    void SetVrIPIDevolucao(double Value);
    double GetPercISS();
    void SetPercISS(double Value);
    double GetVrBaseISS();
    void SetVrBaseISS(double Value);
    double GetVrISS();
    void SetVrISS(double Value);
    double GetPercPIS();
    void SetPercPIS(double Value);
    double GetVrBasePIS();
    void SetVrBasePIS(double Value);
    double GetVrPIS();
    void SetVrPIS(double Value);
    double GetPercCOFINS();
    void SetPercCOFINS(double Value);
    double GetVrBaseCOFINS();
    void SetVrBaseCOFINS(double Value);
    double GetVrCOFINS();
    void SetVrCOFINS(double Value);
    double GetVrBaseII();
    void SetVrBaseII(double Value);
    double GetVrII();
    void SetVrII(double Value);
    double GetVrIOF();
    void SetVrIOF(double Value);
    double GetVrDespAdu();
    void SetVrDespAdu(double Value);
    double GetVrImpFed();
    void SetVrImpFed(double Value);
    double GetVrImpEst();
    void SetVrImpEst(double Value);
    double GetVrImpMun();
    void SetVrImpMun(double Value);
    double GetVrTotImp();
    void SetVrTotImp(double Value);
    double GetVrBaseIBSCBS();
    double GetPercIBSUF();
    double GetVrIBSUF();
    double GetPercIBSMun();
    double GetVrIBSMun();
    double GetPercCBS();
    double GetVrCBS();

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosUpdateRecord(TDataSet& DataSet, TUpdateKind UpdateKind, TIBUpdateAction& UpdateAction);
    void SeguirProduto();

private:
    int Inteiro(const char* Coluna);
    QString Texto(const char* Coluna);
    double Numero(const char* Coluna);
    QVariant Valor(const char* Coluna);
    TDateTime DataHora(const char* Coluna);
    void DefinirInteiro(const char* Coluna, int Value);
    void DefinirTexto(const char* Coluna, const QString& Value);
    void DefinirNumero(const char* Coluna, double Value);
    void DefinirValor(const char* Coluna, const QVariant& Value);
    // Value cut at Casas decimals (Truncar), the way fiscal amounts are stored.
    void DefinirCortado(const char* Coluna, int Casas, double Value);

    bool FDentroDoDesconto = false;  // guards the percentage/amount pair against its own recursion
    std::unique_ptr<TNotas_Itens_DI> FItensDI;
    TBaseProdutos* FProduto = nullptr;
};
