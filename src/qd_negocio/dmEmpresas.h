// Unit dmEmpresas: the company registry (CADEMP) with its activity codes
// (CNAE). The process-wide instance EmpresaAtual is the company in use.
#pragma once

#include <DBClient.h>
#include <dmPessoas.h>
#include <uEmpresaAtual.h>

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class TConfig;
class QPixmap;

class TEmpresas : public TPessoas {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    explicit TEmpresas(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TEmpresas() override;

    TDataSet& GetDataSet() override;  // cdsDados
    // A Null key opens no row, ready for insertion.
    bool FindByKey(const QVariant& Key) override;
    // Every company in server order; both arguments are ignored.
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Key) override;
    void SetSite(const QString& Value) override;
    QString GetSite() override;
    QVariant GetCodigo() override;  // Null when there is no row
    QString GetNome() override;
    void SetCodigo(const QVariant& Value) override;
    void SetNome(const QString& Value) override;
    void SetFantasia(const QString& Value) override;
    QString GetFantasia() override;
    // The logo as stored; an empty picture when there is none.
    void CarregarFoto(QPixmap& Picture) override;
    virtual QString GetIM();
    virtual void SetIM(const QString& Value);

    QString GetCRT();
    QString GetFax();
    QString GetPerfilSPED();
    QString GetCodReceitaSPED();
    QString GetSigla();
    bool GetEquiparadaIndustria();
    void SetEnderecoContato(const QString& Value);
    void SetBairroContato(const QString& Value);
    void SetCidadeContato(const QString& Value);
    void SetUFContato(const QString& Value);

    // Fires on every scroll to a row with a code (so also when a look-up reopens).
    void SetOnMudarEmpresa(TNotifyEvent Handler);
    void DoMudarEmpresa();
    // Same first eight digits of the CNPJ (punctuation ignored): another branch of the same firm.
    bool MesmaRaizCNPJ(const QString& CNPJ);

    // The copy the lower layers and workers read (FonteEmpresaAtual): code and
    // state of the current row; the fiscal environments are kept as they are.
    void CopiarPara(TEmpresaAtualCopia& Copia);

    void ValidarCodMunicipio(TField& Field);
    void ValidarCNAE(TField& Field);

    // The company's activity codes (main one first), a nested dataset of cdsDados.
    TClientDataSet& Cnae() { return *cdsCnae; }
    TConfig& Config() { return *FConfig; }

protected:
    // The module's components after the inherited ones, in lifetime order.
    TDataSource DSMD;
    TIBQuery qryCnae;
    TClientDataSet cdsDados;
    TClientDataSet* cdsCnae = nullptr;  // owned by cdsDados, bound to its field "qryCnae"
    TDataSource DSCnae;

    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryCnaeAfterOpen(TDataSet& DataSet);
    void cdsDadosAfterOpen(TDataSet& DataSet);
    void cdsDadosAfterScroll(TDataSet& DataSet);
    void cdsDadosBeforeDelete(TDataSet& DataSet);
    void cdsCnaeAfterOpen(TDataSet& DataSet);
    void cdsCnaeBeforeDelete(TDataSet& DataSet);
    void DSCnaeDataChange(TField* Field);
    void dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind,
                                    bool& Applied) override;
    void dspDadosAfterUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind);
    void dspDadosGetTableName(QObject* Sender, TDataSet& DataSet, QString& TableName);
    void dspDadosUpdateData(QObject* Sender, TDeltaDataSet& DataSet);

private:
    TNotifyEvent FOnMudarEmpresa;
    std::unique_ptr<TConfig> FConfig;
};

// The company in use, from start-up to exit; owned by the start-up module (or a test).
extern TEmpresas* EmpresaAtual;

// The code of the company in use: EmpresaAtual's current row, or, while
// there is none (tests, workers), the copy of FonteEmpresaAtual.
QString CodigoEmpresaAtual();
