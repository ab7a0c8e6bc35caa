// Unit fmDlgPesquisaEntregas: the searches of the delivery screens: delivery
// orders, drivers and vehicles of the current company, and the sales orders
// that can be delivered.
#pragma once

#include <fmDlgPesquisaCodDesc.h>
#include <uAppCore.h>

// "Pesquisa Ordens de Entrega": code and description of the company's orders.
class TfrmDlgPesquisaOrdensEntrega : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaOrdensEntrega(QWidget* Owner = nullptr);
    // On Ok: "codigo" and "descricaco" (the description, under that key).
    static bool Pesquisar(IBundlePtr& Dados);

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("adescricao"); }
    QString NomeTabela() const override { return QStringLiteral("ordens_entrega"); }
    void MontarSQL() override;
};

// "Pesquisa Motorista": the company's drivers by number or name.
class TfrmDlgPesquisaMotorista : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaMotorista(QWidget* Owner = nullptr);
    static bool Pesquisar(IBundlePtr& Dados);  // "codigo" (integer), "nome"
    static bool Escolher(int& Codigo);

protected:
    QString CampoCodigo() const override { return QStringLiteral("codigo"); }
    QString CampoDescricao() const override { return QStringLiteral("nome"); }
    QString NomeTabela() const override { return QStringLiteral("motoristas"); }
    void MontarSQL() override;
};

// "Pesquisa Veículos": the vehicles by id, plate, model, type, owner's name
// or chassis number, with their type and owner.
class TfrmDlgPesquisaVeiculos : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    enum { CampoPlaca = 1, CampoModelo, CampoTipo, CampoCliente, CampoChassi };

    explicit TfrmDlgPesquisaVeiculos(QWidget* Owner = nullptr);
    static bool Pesquisar(IBundlePtr& Dados);  // "codigo" (the id), "placa", "ano"
    static bool Escolher(int& Codigo);
    void FormKeyDown(Word& Key, TShiftState Shift) override;

protected:
    QString CampoCodigo() const override { return QStringLiteral("v.id"); }
    QString CampoDescricao() const override { return QStringLiteral("v.placa"); }
    QString NomeTabela() const override { return QStringLiteral("veiculos v"); }
    void MontarSQL() override;
};

// The sales-order search ("Pesquisa Pedidos") over the sales of the statuses
// a delivery may carry; the chosen order's number.
class TfrmDlgPesquisaPedidoEntrega {
public:
    static bool Escolher(int& Numero);
};

// "Pesquisa Rotas": code and name of the delivery routes.
class TfrmDlgPesquisaRotas : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    explicit TfrmDlgPesquisaRotas(QWidget* Owner = nullptr);
    static bool Pesquisar(IBundlePtr& Dados);  // "codigo" (integer), "descricao"

protected:
    QString CampoCodigo() const override { return QStringLiteral("rota_id"); }
    QString CampoDescricao() const override { return QStringLiteral("descricao"); }
    QString NomeTabela() const override { return QStringLiteral("cadrotas"); }
};

// "Pesquisa de Tipos de Veículos": the vehicle types by code, description or
// manufacturer's name.
class TfrmDlgPesquisaVeiculos_Tipos : public TfrmDlgPesquisaCodDesc {
    Q_OBJECT
public:
    enum { CampoFabricante = 2 };

    explicit TfrmDlgPesquisaVeiculos_Tipos(QWidget* Owner = nullptr);
    static bool Pesquisar(IBundlePtr& Dados);  // "codigo" (the type id), "descricao"

protected:
    QString CampoCodigo() const override { return QStringLiteral("v.id"); }
    QString CampoDescricao() const override { return QStringLiteral("v.adescricao"); }
    QString NomeTabela() const override { return QStringLiteral("veiculos_tipos v"); }
    void MontarSQL() override;
};
