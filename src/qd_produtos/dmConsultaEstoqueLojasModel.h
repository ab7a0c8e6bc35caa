// Unit dmConsultaEstoqueLojasModel: the stock of one product in this store and,
// side by side, in each other store of the company (table
// empresas_end_remoto), each asked by a task of its own so that the rows fill
// in as the answers arrive.
#pragma once

#include <DBClient.h>
#include <uTasks.h>

#include <QString>

#include <functional>
#include <memory>

class TCustomTask;
class TConsultaEstoqueLojasModel;


class IConsultaEstoqueLojasModel {
public:
    using TEvento = std::function<void(IConsultaEstoqueLojasModel& Model)>;
    virtual ~IConsultaEstoqueLojasModel() = default;
    virtual QString GetCodBarras() const = 0;
    virtual QString GetDescricao() const = 0;
    virtual QString GetReferencia() const = 0;
    virtual QString GetCodProduto() const = 0;
    virtual bool GetCarregando() const = 0;
    virtual TClientDataSet& GetDataSet() = 0;
    virtual TEvento GetOnConcluido() const = 0;
    // This store's quantity plus what the other stores answered.
    virtual double GetEstoqueTotal() = 0;
    virtual int GetQtdeLojas() = 0;
    virtual int GetQtdeConsultadas() const = 0;
    virtual void SetOnConcluido(TEvento Value) = 0;
    virtual TEvento GetOnProgresso() const = 0;
    virtual void SetOnProgresso(TEvento Value) = 0;
    virtual TEvento GetOnConsultaIniciada() const = 0;
    virtual void SetOnConsultaIniciada(TEvento Value) = 0;
    // This store's row at once, then one task per active remote store. An
    // active store without an address raises ERecNotFoundError and no task starts.
    virtual void Consultar(const QString& CodProduto) = 0;
    virtual void Limpar() = 0;
};
using IConsultaEstoqueLojasModelPtr = std::shared_ptr<IConsultaEstoqueLojasModel>;

class TConsultaEstoqueLojasModel : public IConsultaEstoqueLojasModel {
public:
    TConsultaEstoqueLojasModel();
    ~TConsultaEstoqueLojasModel() override;  // waits for the stores still being asked

    QString GetCodBarras() const override { return FCodBarras; }
    QString GetDescricao() const override { return FDescricao; }
    QString GetReferencia() const override { return FReferencia; }
    QString GetCodProduto() const override { return FCodProduto; }
    bool GetCarregando() const override { return FCarregando; }
    TClientDataSet& GetDataSet() override { return cdsEstoque; }
    TEvento GetOnConcluido() const override { return FOnConcluido; }
    double GetEstoqueTotal() override;
    int GetQtdeLojas() override;
    int GetQtdeConsultadas() const override { return FConsultadas; }
    void SetOnConcluido(TEvento Value) override { FOnConcluido = std::move(Value); }
    TEvento GetOnProgresso() const override { return FOnProgresso; }
    void SetOnProgresso(TEvento Value) override { FOnProgresso = std::move(Value); }
    TEvento GetOnConsultaIniciada() const override { return FOnConsultaIniciada; }
    void SetOnConsultaIniciada(TEvento Value) override { FOnConsultaIniciada = std::move(Value); }
    void Consultar(const QString& CodProduto) override;
    void Limpar() override;

    // Returns when every store has answered or failed (pumping events).
    void Aguardar() { FRunner.WaitAll(); }

    TClientDataSet cdsEstoque;

private:
    void AdicionarLoja(int Id, const QString& Nome, int Status, double Quantidade, const QVariant& Preco,
                       const QVariant& DataPreco, const QVariant& DataCompra);
    void DefinirStatus(int Status);
    void TarefaConcluida(TCustomTask& Task);
    void Disparar(const TEvento& Evento);

    QString FCodProduto, FDescricao, FReferencia, FCodBarras;
    bool FCarregando = false;
    int FPendentes = 0;
    int FConsultadas = 0;
    double FEstoqueRemoto = 0;
    TEvento FOnProgresso, FOnConsultaIniciada, FOnConcluido;
    TBackgroundTaskRunner FRunner;  // declared last: waits first
};
