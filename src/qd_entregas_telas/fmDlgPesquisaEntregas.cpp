#include "fmDlgPesquisaEntregas.h"

#include <dmEmpresas.h>
#include <dmPedidos.h>
#include <fmDlgPesquisaPedidoVenda.h>

TfrmDlgPesquisaOrdensEntrega::TfrmDlgPesquisaOrdensEntrega(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaOrdensEntrega"));
    SetCaption(QStringLiteral("Pesquisa Ordens de Entrega"));
    DefinirColunas({{"CODIGO", "Codigo", 80}, {"ADESCRICAO", "Descricao", 360}});
}

void TfrmDlgPesquisaOrdensEntrega::MontarSQL() {
    TfrmDlgPesquisaCodDesc::MontarSQL();
    Query1.Condicoes.Add(QStringLiteral("(acodempresa = :acodempresa)"));
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
}

bool TfrmDlgPesquisaOrdensEntrega::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaOrdensEntrega>(
        Dados, [](TfrmDlgPesquisaOrdensEntrega& D, IBundle& B) {
            B.SetInteger(QStringLiteral("codigo"), D.GetCodigo().toInt());
            B.SetString(QStringLiteral("descricaco"), D.GetDescricao());
        });
}

TfrmDlgPesquisaMotorista::TfrmDlgPesquisaMotorista(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaMotorista"));
    SetCaption(QStringLiteral("Pesquisa Motorista"));
    DefinirColunas({{"CODIGO", "Codigo", 80}, {"NOME", "Nome", 360}});
}

void TfrmDlgPesquisaMotorista::MontarSQL() {
    TfrmDlgPesquisaCodDesc::MontarSQL();
    Query1.Condicoes.Add(QStringLiteral("(acodempresa = :acodempresa)"));
    DefinirParametro(QStringLiteral("acodempresa"), CodigoEmpresaAtual());
}

bool TfrmDlgPesquisaMotorista::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaMotorista>(Dados, [](TfrmDlgPesquisaMotorista& D, IBundle& B) {
        B.SetInteger(QStringLiteral("codigo"), D.GetCodigo().toInt());
        B.SetString(QStringLiteral("nome"), D.GetDescricao());
    });
}

bool TfrmDlgPesquisaMotorista::Escolher(int& Codigo) {
    IBundlePtr dados;
    if (!Pesquisar(dados) || !dados) return false;
    Codigo = dados->GetInteger(QStringLiteral("codigo"));
    return true;
}

TfrmDlgPesquisaVeiculos::TfrmDlgPesquisaVeiculos(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaVeiculos"));
    SetCaption(QStringLiteral("Pesquisa Veículos"));
    DefinirColunas({{"ID", "Codigo", 80}, {"PLACA", "Placa", 120}});
}

bool TfrmDlgPesquisaVeiculos::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaVeiculos>(Dados, [](TfrmDlgPesquisaVeiculos& D, IBundle& B) {
        B.SetInteger(QStringLiteral("codigo"), D.GetCodigo().toInt());
        B.SetString(QStringLiteral("placa"), D.GetDescricao());
    });
}

bool TfrmDlgPesquisaVeiculos::Escolher(int& Codigo) {
    IBundlePtr dados;
    if (!Pesquisar(dados) || !dados) return false;
    Codigo = dados->GetInteger(QStringLiteral("codigo"));
    return true;
}

bool TfrmDlgPesquisaPedidoEntrega::Escolher(int& Numero) {
    QString nome, status;
    return TfrmDlgPesquisaPedidoVenda::Pesquisar(Numero, nome, status, TBasePedidos::BitTipo(QStringLiteral("V")), 0,
                                                 31);
}

TfrmDlgPesquisaRotas::TfrmDlgPesquisaRotas(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaRotas"));
    SetCaption(QStringLiteral("Pesquisa Rotas"));
    DefinirColunas({{"ROTA_ID", "Código", 80}, {"DESCRICAO", "Descrição", 360}});
}

bool TfrmDlgPesquisaRotas::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaRotas>(Dados, [](TfrmDlgPesquisaRotas& D, IBundle& B) {
        B.SetInteger(QStringLiteral("codigo"), D.GetCodigo().toInt());
        B.SetString(QStringLiteral("descricao"), D.GetDescricao());
    });
}

TfrmDlgPesquisaVeiculos_Tipos::TfrmDlgPesquisaVeiculos_Tipos(QWidget* Owner) : TfrmDlgPesquisaCodDesc(Owner) {
    setObjectName(QStringLiteral("frmDlgPesquisaVeiculos_Tipos"));
    SetCaption(QStringLiteral("Pesquisa de Tipos de Veículos"));
    DefinirColunas({{"ID", "Código", 80}, {"ADESCRICAO", "Descrição", 360}});
}

bool TfrmDlgPesquisaVeiculos_Tipos::Pesquisar(IBundlePtr& Dados) {
    return ExecutarPesquisaCodDesc<TfrmDlgPesquisaVeiculos_Tipos>(
        Dados, [](TfrmDlgPesquisaVeiculos_Tipos& D, IBundle& B) {
            B.SetInteger(QStringLiteral("codigo"), D.GetCodigo().toInt());
            B.SetString(QStringLiteral("descricao"), D.GetDescricao());
        });
}
