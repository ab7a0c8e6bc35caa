// The product transfer's screen side: the destination chosen and opened, the
// progress box the user may stop, and the outcome told. The copy itself is
// uTransferenciaProdutos's.
#include "dmMainFormController.h"
#include "fmDlgEscolheDiretorio.h"

#include <Forms.h>
#include <IBQuery.h>
#include <MessageHook.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <fmDlgStatus.h>
#include <uAtualizacaoProdutosTransf.h>
#include <uTransferenciaProdutos.h>
#include <ztDialogs.h>

#include <QCoreApplication>

namespace dmMainFormControllerTransferencia_impl {

const QString Titulo = QStringLiteral("Sincronizar Produtos");

}  // namespace dmMainFormControllerTransferencia_impl

using namespace dmMainFormControllerTransferencia_impl;

void TMainFormController::RegistrarTransferencia() {
    DataBase_SP.SetLoginPrompt(false);
    DataBase_SP.SetDefaultTransaction(&Transaction_SP);
    Transaction_SP.SetDefaultDatabase(&DataBase_SP);
    RegistrarAbertura(QStringLiteral("actGerarArqTransfAltInc"),
                      [this](TAction& Acao) { actGerarArqTransfAltIncExecute(Acao); });
    RegistrarAbertura(QStringLiteral("actGerarArqTransfTodos"),
                      [this](TAction& Acao) { actGerarArqTransfTodosExecute(Acao); });
    ProcessarMensagens = [] { QCoreApplication::processEvents(); };
}

void TMainFormController::actGerarArqTransfAltIncExecute(TAction&) { SincronizarProdutos(false); }

void TMainFormController::actGerarArqTransfTodosExecute(TAction&) { SincronizarProdutos(true); }

int TMainFormController::ContarProdutosTransferencia(bool Todos) {
    IConsultaPtr consulta = Connection->GetSessao()->NovaConsulta();
    consulta->GetSQL().SetText(Todos ? QStringLiteral("select count(*) from produtos")
                                     : QStringLiteral("select count(*) from produtos where updated = 'T' "));
    consulta->Open();
    return consulta->Fields()[0].AsInteger();
}

void TMainFormController::CancelarSincronizacao() {
    if (Confirmar(QStringLiteral("Tem certeza que deseja cancelar o processo?"),
                  QString::fromUtf8("Sincronização de Produtos")))
        FPararSincronizacao = true;
}

void TMainFormController::SincronizarProdutos(bool Todos) {
    // The login of the station's settings, as the transfer screen uses.
    ConfigurarBancoTransferencia(DataBase_SP, TfrmDlgEscolheDiretorio::Escolher());
    try {
        if (DataBase_SP.DatabaseName().isEmpty())
            throw EInvalidOperation(QString::fromUtf8("nenhum banco de dados foi escolhido"));
        DataBase_SP.Open();
    } catch (const Exception& E) {
        MostrarAviso(QString::fromUtf8("Não foi possível conectar ao banco de dados, localização inválida, motivo: ") +
                     E.Message());
    }
    FPararSincronizacao = false;
    if (!DataBase_SP.Connected()) {
        MessageBox(QString::fromUtf8("O Arquivo selecionado é inválido"), Titulo, MB_OK);
        return;
    }

    TfrmDlgStatus* status = nullptr;
    int produtos = 0, fornecedores = 0, total = 0;
    bool concluida = false;
    try {
        TIBQuery qrySincProdutos;
        qrySincProdutos.SetDatabase(&Connection->GetDatabase());
        qrySincProdutos.SetTransaction(&Connection->GetTransaction());
        qrySincProdutos.SQL().SetText(Todos ? QStringLiteral("select * from produtos")
                                            : QStringLiteral("select * from produtos where updated = 'T' "));
        qrySincProdutos.Open();
        total = ContarProdutosTransferencia(Todos);
        status = MostrarStatus(QStringLiteral("Limpando a tabela de produtos... Aguarde, por favor"), false, 100,
                               [this](QObject*) { CancelarSincronizacao(); });
        concluida = CopiarProdutos(qrySincProdutos, total, status, produtos) &&
                    CopiarFornecedores(status, fornecedores);
    } catch (...) {
        FecharStatus(status);
        if (Transaction_SP.InTransaction()) Transaction_SP.Rollback();
        DataBase_SP.Close();
        throw;
    }
    FecharStatus(status);
    if (concluida && !FPararSincronizacao) {
        MessageBox(QString::fromUtf8("Operação Executada com Sucesso!"), Titulo, MB_OK);
    } else if (concluida) {
        // Every row copied stays: the other database must not look complete.
        MessageBox(QString::fromUtf8("Sincronização interrompida pelo usuário.\r\nO banco de destino ficou "
                                     "incompleto: %1 de %2 produto(s) e %3 fornecedor(es) copiados.\r\nExecute a "
                                     "sincronização novamente para completá-lo.")
                       .arg(produtos)
                       .arg(total)
                       .arg(fornecedores),
                   Titulo, MB_OK | MB_ICONWARNING);
    }
    DataBase_SP.Close();
}

TTransferenciaProdutos TMainFormController::Transferencia(TfrmDlgStatus* Status) {
    TTransferenciaProdutos t(DataBase_SP, Transaction_SP);
    t.OnMensagem = [Status](const QString& Texto) { Status->SetMensagem(Texto); };
    t.OnLinha = [this] {
        if (ProcessarMensagens) ProcessarMensagens();
    };
    t.Parar = [this] { return FPararSincronizacao; };
    return t;
}

bool TMainFormController::CopiarProdutos(TIBQuery& Origem, int Total, TfrmDlgStatus* Status, int& Copiados) {
    QString erro;
    if (Transferencia(Status).CopiarProdutos(Origem, Total, Copiados, erro)) return true;
    MostrarMensagem(erro);
    return false;
}

bool TMainFormController::CopiarFornecedores(TfrmDlgStatus* Status, int& Copiados) {
    QString erro;
    if (Transferencia(Status).CopiarFornecedores(Copiados, erro)) return true;
    MostrarMensagem(erro);
    return false;
}
