// Unit dmProdutos: the product object the screens use. TBaseProdutos plus
// display labels, field validators, the rights that protect a product's
// identity and type, the stock held in warranty returns (RMA), and the audit
// of every change to an existing product: a history row per changed field
// (when the company asks for it) and a line in the system event log.
#pragma once

#include "dmBaseProdutos.h"
#include "dmProdutosUnidades.h"

#include <uEventos.h>

#include <QList>
#include <QVariant>

#include <memory>

class TProdutos : public TBaseProdutos {
    Q_OBJECT
public:
    TProdutos(QObject* Owner, TDBContext Ctx, bool VerificarEstoqueNaReserva, Byte TipoHistorico);
    explicit TProdutos(QObject* Owner = nullptr, bool VerificarEstoqueNaReserva = false, Byte TipoHistorico = 0);
    ~TProdutos() override;

    // ---- Stock held in warranty returns, for the current company.
    double GetEstoqueRMA();  // 0 for services
    // Raises when the RMA stock of Codigo is short or there is no such product.
    void BaixarEstoqueRMA(const QString& Codigo, double Quant);
    // Quant is signed; a negative one may not take the RMA stock below zero.
    void MovimentarEstoqueRMA(const QString& Codigo, double Quant);
    void ValidarInicializacaoEstoque() override;

    // The validators of the identity fields and of the product type.
    void ValidateCamposIdent(TField& Campo);
    void ValidarAlteracaoTipoProduto(TField& Sender);

protected:
    void qryDadosAfterPost(TDataSet& DataSet) override;
    void qryDadosAfterDelete(TDataSet& DataSet) override;
    void qryDadosAfterCancel(TDataSet& DataSet) override;

private:
    void Construir();
    void PrepararCampos(TDataSet& DataSet);
    void GuardarValoresAnteriores(TDataSet& DataSet);
    // One history row and one event line per changed field.
    void RegistrarAlteracoes();
    void GravarHistorico(const QString& Campo, double VrAnterior, const QVariant& Observacao);
    QString LerDescricao(const QString& Sql, const QString& Parametro, const QVariant& Codigo);

    QList<QVariant> ValoresAnteriores;
    bool AlteracaoEmCurso = false;
    std::unique_ptr<TSysEventLogger> RegistroEventos;
};

// The standard stock strategy whatever the packing-slip setting says.
class TProdutosEx : public TProdutos {
    Q_OBJECT
public:
    TProdutosEx(QObject* Owner, TDBContext Ctx, bool VerificarEstoqueNaReserva, Byte TipoHistorico);

protected:
    IEstoquePtr CriarEstrategiaEstoque() override;
};

// Sectors and movements are posted; the product totals are not.
class TProdutosExP : public TProdutos {
    Q_OBJECT
public:
    TProdutosExP(QObject* Owner, TDBContext Ctx, bool VerificarEstoqueNaReserva, Byte TipoHistorico);

protected:
    IEstoquePtr CriarEstrategiaEstoque() override;
};

// Keeps the alternative units of the current product open in Unidades.
class TProdutosUnid : public TProdutos {
    Q_OBJECT
public:
    TProdutosUnid(QObject* Owner, TDBContext Ctx, bool VerificarEstoqueNaReserva, Byte TipoHistorico);
    ~TProdutosUnid() override;

    TProdutosUnidades& Unidades() { return *FUnidades; }

private:
    std::unique_ptr<TProdutosUnidades> FUnidades;
    std::function<void(TDataSet&)> FAfterScrollAnterior;
};

// The process-wide products object, owned by the start-up module (Tdm1).
extern TProdutos* Produtos;
