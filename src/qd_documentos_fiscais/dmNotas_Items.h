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
    // ItensDI is made on the same context, opened empty (document -1), when
    // first asked for: most notes have no import declaration.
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
    // The lines of NotaID holding only Colunas (a list of the table's
    // columns, as a select list): a reader of a few of the table's many
    // columns fetches those alone. Any other column is a field not found
    // (EDatabaseError), never an empty value; the object's next look-up
    // reads every column again.
    bool FindByNotaComColunas(int NotaID, const QString& Colunas);
    bool FindByID(int ID);
    int GetQtdeLinhas();

    // The record digest of the notas_items row DataSet stands on (or is writing).
    static QString CalcularHash(TDataSet& DataSet);
    QString GerarHash();

    TNotas_Itens_DI& ItensDI();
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
    Currency GetValorDesc();
    void SetValorDesc(Currency Value);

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
    Currency GetPreco();
    void SetPreco(Currency Value);  // cut 2
    Currency GetSubtotal();
    void SetSubtotal(Currency Value);
    Currency GetValorLiquido();
    void SetValorLiquido(Currency Value);
    Currency GetVrLiq();
    void SetVrLiq(Currency Value);
    Currency GetVrRateioDesc();
    void SetVrRateioDesc(Currency Value);
    Currency GetVrFrete();
    void SetVrFrete(Currency Value);  // cut 2
    double GetPercFrete();
    void SetPercFrete(double Value);
    Currency GetVrSeguro();
    void SetVrSeguro(Currency Value);  // cut 2
    double GetPercSeguro();
    void SetPercSeguro(double Value);
    Currency GetVrDespesas();
    void SetVrDespesas(Currency Value);  // cut 2
    double GetPercDespesas();
    void SetPercDespesas(double Value);
    Currency GetVrFreteCT();
    void SetVrFreteCT(Currency Value);
    Currency GetPrecoCompra();
    void SetPrecoCompra(Currency Value);  // cut 2
    Currency GetPrecoCusto();
    void SetPrecoCusto(Currency Value);  // cut 2
    Currency GetVrComissaoVend();
    void SetVrComissaoVend(Currency Value);  // cut 2
    double GetPercCustoAdic();
    void SetPercCustoAdic(double Value);
    Currency GetVrCustoAdic();
    void SetVrCustoAdic(Currency Value);
    double GetPercCustoAdicFrete();
    void SetPercCustoAdicFrete(double Value);
    Currency GetVrCustoAdicFrete();
    void SetVrCustoAdicFrete(Currency Value);

    double GetPercICMS();
    void SetPercICMS(double Value);
    double GetFatorRed();
    void SetFatorRed(double Value);
    Currency GetVrBaseICMS();
    void SetVrBaseICMS(Currency Value);  // cut 2
    Currency GetVrICMS();
    void SetVrICMS(Currency Value);  // cut 2
    Currency GetVrBaseOutrasICMS();
    void SetVrBaseOutrasICMS(Currency Value);  // cut 2
    Currency GetVrBaseIsentasICMS();
    void SetVrBaseIsentasICMS(Currency Value);  // cut 2
    Currency GetVrBaseNaoTribICMS();
    void SetVrBaseNaoTribICMS(Currency Value);  // cut 2
    double GetMVA();
    void SetMVA(double Value);  // cut 2
    double GetPercICMSST();
    void SetPercICMSST(double Value);
    double GetPercST();
    void SetPercST(double Value);
    Currency GetVrBaseICMSST();
    void SetVrBaseICMSST(Currency Value);  // cut 2
    Currency GetVrICMSST();
    void SetVrICMSST(Currency Value);  // cut 2
    Currency GetVrICMSSubstituto();
    void SetVrICMSSubstituto(Currency Value);
    double GetPercBaseRedEfet();
    void SetPercBaseRedEfet(double Value);
    Currency GetVrBaseEfet();
    void SetVrBaseEfet(Currency Value);
    double GetPercICMSEfet();
    void SetPercICMSEfet(double Value);
    Currency GetVrICMSEfet();
    void SetVrICMSEfet(Currency Value);
    double GetPercFCP();
    double GetPercFCPST();
    void SetPercFCP(double Value);
    Currency GetVrBaseFCP();
    void SetVrBaseFCP(Currency Value);
    Currency GetVrFCP();
    void SetVrFCP(Currency Value);
    Currency GetVrBaseFCPST();
    void SetVrBaseFCPST(Currency Value);
    Currency GetVrFCPST();
    void SetVrFCPST(Currency Value);
    double GetPercFCPSTRet();
    void SetPercFCPSTRet(double Value);
    Currency GetVrBaseFCPSTRet();
    void SetVrBaseFCPSTRet(Currency Value);
    Currency GetVrFCPSTRet();
    void SetVrFCPSTRet(Currency Value);
    Currency GetVrBaseICMSUFDest();
    void SetVrBaseICMSUFDest(Currency Value);
    double GetPercICMSUFDest();
    void SetPercICMSUFDest(double Value);
    double GetPercICMSInter();
    void SetPercICMSInter(double Value);
    Currency GetVrICMSUFDest();
    void SetVrICMSUFDest(Currency Value);
    Currency GetVrBaseFCPUFDest();
    void SetVrBaseFCPUFDest(Currency Value);
    double GetPercFCPUFDest();
    void SetPercFCPUFDest(double Value);
    Currency GetVrFCPUFDest();
    void SetVrFCPUFDest(Currency Value);
    double GetPercIPI();
    void SetPercIPI(double Value);
    Currency GetVrBaseIPI();
    void SetVrBaseIPI(Currency Value);
    Currency GetValorIPI();
    void SetValorIPI(Currency Value);
    double GetPercIPIDevolucao();
    void SetPercIPIDevolucao(double Value);
    Currency GetVrIPIDevolucao();
    void SetVrIPIDevolucao(Currency Value);
    double GetPercISS();
    void SetPercISS(double Value);
    Currency GetVrBaseISS();
    void SetVrBaseISS(Currency Value);
    Currency GetVrISS();
    void SetVrISS(Currency Value);
    double GetPercPIS();
    void SetPercPIS(double Value);
    Currency GetVrBasePIS();
    void SetVrBasePIS(Currency Value);
    Currency GetVrPIS();
    void SetVrPIS(Currency Value);
    double GetPercCOFINS();
    void SetPercCOFINS(double Value);
    Currency GetVrBaseCOFINS();
    void SetVrBaseCOFINS(Currency Value);
    Currency GetVrCOFINS();
    void SetVrCOFINS(Currency Value);
    Currency GetVrBaseII();
    void SetVrBaseII(Currency Value);
    Currency GetVrII();
    void SetVrII(Currency Value);
    Currency GetVrIOF();
    void SetVrIOF(Currency Value);
    Currency GetVrDespAdu();
    void SetVrDespAdu(Currency Value);
    Currency GetVrImpFed();
    void SetVrImpFed(Currency Value);
    Currency GetVrImpEst();
    void SetVrImpEst(Currency Value);
    Currency GetVrImpMun();
    void SetVrImpMun(Currency Value);
    Currency GetVrTotImp();
    void SetVrTotImp(Currency Value);
    Currency GetVrBaseIBSCBS();
    double GetPercIBSUF();
    Currency GetVrIBSUF();
    double GetPercIBSMun();
    Currency GetVrIBSMun();
    double GetPercCBS();
    Currency GetVrCBS();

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
    // A quantity or rate cut at Casas decimals (Truncar); money setters cut
    // with TruncarDinheiro, exactly.
    void DefinirCortado(const char* Coluna, int Casas, double Value);

    bool FDentroDoDesconto = false;  // guards the percentage/amount pair against its own recursion
    std::unique_ptr<TNotas_Itens_DI> FItensDI;
    TBaseProdutos* FProduto = nullptr;
};
