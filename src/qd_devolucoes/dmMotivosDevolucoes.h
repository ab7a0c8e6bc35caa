// Unit dmMotivosDevolucoes: the return reasons (table motivos_devolucoes),
// whose switches decide what a sales return does: credit, its own NF-e, an
// RMA required, the commission reversed, purchase requests cancelled, the
// stock sector, the note type and the four CFOPs of the return's NF-e.
#pragma once

#include <dmDataSetBizObj.h>

#include <QString>
#include <QVariant>

#include <functional>

class TMotivosDevolucoes : public TDataSetBizObj {
    Q_OBJECT
public:
    static constexpr int TamanhoMinimoDescricao = 10;

    explicit TMotivosDevolucoes(QObject* Owner = nullptr, TDBContext Ctx = TDBContext::Compartilhado());
    ~TMotivosDevolucoes() override;

    // By visible code (as stored); Null opens no row, ready for insertion.
    bool FindByKey(const QVariant& Codigo) override;
    bool FindAll(const QString& Ordem, int Opcoes) override;
    bool CheckExist(const QVariant& Codigo) override;

    QString GetCodigo();
    QString GetDescricao();

    // Told the offending field's name before a validation error is raised,
    // so that the screen can mark it.
    void SetOnValidarCamposErro(std::function<void(const QString& Campo)> Callback) {
        FOnValidarCamposErro = std::move(Callback);
    }

protected:
    void qryDadosAfterOpen(TDataSet& DataSet);
    void qryDadosNewRecord(TDataSet& DataSet);
    void qryDadosBeforePost(TDataSet& DataSet);

private:
    [[noreturn]] void Recusar(const char* Campo, const QString& Mensagem);
    void CfopAlterado(TField& Campo);
    void TipoNotaAlterado(TField& Campo);
    std::function<void(const QString&)> FOnValidarCamposErro;
};
