#include "uGeracaoInventario.h"

#include <SysUtils.h>
#include <dmConnection.h>
#include <uNotificacoes.h>

#include <QJsonObject>
#include <QRegularExpression>

namespace {

QString MensagemJson(const TCustomTask& Task) { return Task.ResultJson().value(QStringLiteral("msg")).toString(); }

QJsonObject Resultado(const char* CodRes, const QString& Msg) {
    QJsonObject json;
    json[QStringLiteral("cod_res")] = QString::fromLatin1(CodRes);
    json[QStringLiteral("msg")] = Msg;
    return json;
}

}  // namespace

// ---- TGeracaoInventarioTask ------------------------------------------------------------------

TGeracaoInventarioTask::TGeracaoInventarioTask() : FContexto(TContextoImportacaoSped::Atual()) {}

std::unique_ptr<TGeracaoInventarioTask> TGeracaoInventarioTask::Criar() {
    auto tarefa = std::make_unique<TGeracaoInventarioTask>();
    tarefa->SetOnDone(nullptr, &TGeracaoInventarioTask::TarefaConcluida);
    return tarefa;
}

std::unique_ptr<TCustomTask> CriarTarefaInventario() { return TGeracaoInventarioTask::Criar(); }

void TGeracaoInventarioTask::Execute() {
    SetResultJson(QJsonObject());
    // Released in reverse order: the session (rolled back when still
    // active), then the connection, whose destructor disconnects.
    std::unique_ptr<TConnection> conexao;
    IConnectionSessionPtr sessao;
    try {
        conexao = TConnection::CriarConexao(FContexto.Banco, FContexto.Usuario, FContexto.Senha);
        sessao = conexao->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
        sessao->StartTransaction();
        int id = 0;
        {
            TGeradorInventarios gerador(*sessao, FContexto.Empresa);
            id = gerador.GerarInventarioAutomatico();
        }
        sessao->Commit();
        SetResult(0);
        SetResultJson(id == -1 ? Resultado("002", QStringLiteral("Inventário gerado anteriormente"))
                               : Resultado("000", Format(QStringLiteral("Inventário gerado com sucesso. No.: %.6d"),
                                                         {id})));
    } catch (const Exception& e) {
        if (sessao && sessao->GetTransaction().InTransaction()) {
            try {
                sessao->Rollback();
            } catch (const Exception&) {
                // The generation's error is the one to report.
            }
        }
        SetResult(1);
        SetResultJson(Resultado("001", e.Message()));
        throw;
    }
}

void TGeracaoInventarioTask::TarefaConcluida(TCustomTask& Sender) {
    if (Sender.ResultJson().value(QStringLiteral("cod_res")).toString() != u"000") return;
    TNotificacoesUtils::GravarNotificacao(0, QStringLiteral("NTF_INV_002"),
                                          QStringLiteral("Inventário gerado com sucesso"), MensagemJson(Sender));
}

// ---- TImportacaoInventarioTask ---------------------------------------------------------------

TImportacaoInventarioTask::TImportacaoInventarioTask(const QString& Arquivo)
    : FArquivo(Arquivo), FContexto(TContextoImportacaoSped::Atual()) {}

QString TImportacaoInventarioTask::MensagemErro(const QString& Mensagem) {
    if (!Mensagem.contains(QStringLiteral("FOREIGN KEY")) || !Mensagem.contains(QStringLiteral("FK_INVENT_ITEMS_PRODUTOS")))
        return Mensagem;
    const QString marca = QStringLiteral("key value is ");
    const qsizetype inicio = Mensagem.indexOf(marca);
    QString chave = inicio < 0 ? QString() : Mensagem.mid(inicio + marca.size());
    chave = chave.section(u'\n', 0, 0).trimmed();
    // The key is the company's and the product's; the company is the user's own.
    static const QRegularExpression empresa(QStringLiteral("\"ACODEMPRESA\" = '[^']*',\\s*"));
    chave.remove(empresa).replace(QStringLiteral("ACODPRODUTO"), QStringLiteral("Código"));
    return Format(QStringLiteral("Produto não cadastrado. %s\r\n\r\nDetalhes: %s"), {chave, Mensagem});
}

void TImportacaoInventarioTask::Execute() {
    SetResultJson(QJsonObject());
    try {
        TImportadorInventarioSped importador(FContexto);
        const int id = importador.Executar(FArquivo);
        SetResult(0);
        SetResultJson(Resultado("000", Format(QStringLiteral("Inventário importado com sucesso. No. %.6d"), {id})));
    } catch (const Exception& e) {
        const QString msg = MensagemErro(e.Message());
        SetResult(1);
        SetResultJson(Resultado("001", msg));
        throw Exception(msg);
    }
}

void TImportacaoInventarioTask::TarefaConcluida(TCustomTask& Sender) {
    auto& tarefa = static_cast<TImportacaoInventarioTask&>(Sender);
    TNotificacoesUtils::GravarNotificacao(tarefa.FContexto.UsuarioId, QStringLiteral("NTF_INV_003"),
                                          QStringLiteral("Importação do inventário concluída"), MensagemJson(Sender));
}
