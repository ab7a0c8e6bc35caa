#include "uEnvioProdutosWmsTela.h"

#include <uEnvioProdutosWms.h>

#include <DBClient.h>
#include <Forms.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmUsuarios.h>
#include <fmDlgStatus.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>
#include <ztDialogs.h>

#include <QCoreApplication>
#include <QWidget>

namespace uEnvioProdutosWmsTela_impl {

const QString TextoInicial = QStringLiteral("Processando... Aguarde, por favor\r\nRegistros processados: 0");

// False when the user chose to get the report instead of sending.
bool SeguirComDuplicados(const QString& Pasta) {
    QList<TCodBarrasDuplicado> duplicados;
    Connection->Ler([&](IConnectionSession& S) { duplicados = CodBarrasDuplicados(S); });
    if (duplicados.isEmpty()) return true;
    if (MessageBox(QStringLiteral("Foram encontradas %1 repetições de código de barras.\r\nDeseja gerar um relatório "
                                  "detalhado?")
                       .arg(duplicados.size()),
                   QStringLiteral("Aviso"), MB_YESNO | MB_ICONWARNING) != IDYES)
        return true;
    const QString arquivo = GravarRelatorioDuplicados(duplicados, Pasta);
    if (MessageBox(QStringLiteral("Foi gerado um relatório com os produtos duplicados.\r\nDeseja abrir o arquivo agora?"),
                   QStringLiteral("Duplicidade de Código de Barras"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        TServicos::Shell().Abrir(arquivo);
    return false;
}

std::shared_ptr<TConfiguration> ConfiguracaoWms() {
    auto c = std::make_shared<TConfiguration>();
    c->SetString(QStringLiteral("server.end_point"), Config->GetEndPointWMS());
    c->SetString(QStringLiteral("server.api_key"), Config->GetApiKeyWMS());
    return c;
}

}  // namespace uEnvioProdutosWmsTela_impl

using namespace uEnvioProdutosWmsTela_impl;

bool EnvioParaServidorWmsVisivel() {
    if (!UsuarioLogado || !Config) return false;
    const QVariant codigo = UsuarioLogado->GetCodigo();
    return !codigo.isNull() && codigo.toInt() == 0 && Config->GetTemIntegracaoWMS();
}

void EnviarProdutosParaServidorWms(TClientDataSet& Produtos, QWidget* Pai) {
    EnviarProdutosParaServidorWmsNaPasta(Produtos, Pai, QCoreApplication::applicationDirPath());
}

void EnviarProdutosParaServidorWmsNaPasta(TClientDataSet& Produtos, QWidget* Pai, const QString& PastaRelatorio) {
    if (!SeguirComDuplicados(PastaRelatorio)) return;

    bool cancelado = false;
    TfrmDlgStatus* status = MostrarStatus(TextoInicial, false, 100, [&cancelado](QObject*) {
        if (Confirmar(QStringLiteral("Tem certeza que deseja cancelar o processo?"),
                      QStringLiteral("Sincronização de Produtos")))
            cancelado = true;
    });
    const QString ordemAnterior = Produtos.IndexFieldNames();
    const QString indiceAnterior = Produtos.IndexName();
    const TFilterRecordEvent filtroAnterior = Produtos.OnFilterRecord;
    const bool filtradoAnterior = Produtos.Filtered();
    TBookmark atual = Produtos.GetBookmark();
    bool interrompido = false;
    bool controlesDesligados = false;
    const bool pintava = Pai && Pai->updatesEnabled();
    const auto restaurar = [&] {
        // Each step on its own: the others still run when one refuses.
        const auto passo = [](const std::function<void()>& Acao) {
            try {
                Acao();
            } catch (const std::exception&) {
            }
        };
        passo([&] {
            Produtos.OnFilterRecord = filtroAnterior;
            Produtos.SetFiltered(filtradoAnterior);
        });
        // After a failure too: the user finds the row he was on, not the one that failed.
        // The row may be one the filter hid: it comes back once the filter goes.
        passo([&] {
            if (!interrompido && Produtos.BookmarkValid(atual)) Produtos.GotoBookmark(atual);
        });
        passo([&] {
            if (!indiceAnterior.isEmpty())
                Produtos.SetIndexName(indiceAnterior);
            else
                Produtos.SetIndexFieldNames(ordemAnterior);
        });
        if (controlesDesligados) Produtos.EnableControls();
        if (Pai && pintava) Pai->setUpdatesEnabled(true);
        FecharStatus(status);
    };
    try {
        // The refresh would refuse pending changes in English: they must be saved first.
        if (Produtos.ChangeCount() > 0)
            throw uAppCore::EValidationError(QStringLiteral(
                "Existem alterações não salvas. Salve as alterações antes de enviar os produtos ao servidor WMS."));
        Produtos.Refresh();
        atual = Produtos.GetBookmark();  // the rows were read anew
        if (Pai) Pai->setUpdatesEnabled(false);
        Produtos.DisableControls();
        controlesDesligados = true;
        Produtos.SetIndexFieldNames(QStringLiteral("ACODPRODUTO"));
        TCursorGuard ampulheta(crHourGlass);

        const IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
        const IWmsConferenciaMercadoriasServicosPtr wms = NovoWmsConferenciaMercadorias(sessao, ConfiguracaoWms());
        TEnvioProdutosWms envio(*wms, *sessao);
        envio.OnProgresso = [&](int Processados, int Total) {
            status->SetMensagem(QStringLiteral("Processando... Aguarde, por favor \r\nRegistros processados: %1/%2")
                                    .arg(Processados)
                                    .arg(Total));
            Application->ProcessMessages();
            envio.Cancelado = cancelado;
        };

        Produtos.OnFilterRecord = [](TDataSet& D, bool& Aceitar) {
            Aceitar = D.FieldByName(QStringLiteral("product_id")).IsNull();
        };
        Produtos.SetFiltered(true);
        Produtos.FetchAll();
        envio.Enviar(Produtos);
        // Cancelled, the command ends where the loop stopped.
        interrompido = envio.Cancelado;
    } catch (...) {
        restaurar();
        throw;
    }
    restaurar();
}
