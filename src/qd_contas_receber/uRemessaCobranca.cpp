#include "uRemessaCobranca.h"

#include "dmBoletos.h"
#include "uTituloBancario.h"

#include <Classes.h>
#include <IBQuery.h>
#include <KitBoleto.h>
#include <KitBoletoException.h>
#include <KitBoletoRegistro.h>
#include <KitBoletoTitulo.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmAgentesCobranca.h>
#include <dmConnection.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <MessageHook.h>
#include <uAppCore.h>
#include <uAppCoreValidadores.h>
#include <ztFunc.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace uRemessaCobranca_impl {

// An amount the console may hand over as Currency, a number or Null.
Currency Dinheiro(IBundle& Dados, const char* Chave) {
    const QVariant v = Dados.GetVariant(QLatin1String(Chave));
    return VarIsNull(v) ? Currency() : VarToCurr(v);
}

TDateTime Data(IBundle& Dados, const char* Chave) {
    const QVariant v = Dados.GetVariant(QLatin1String(Chave));
    return VarIsNull(v) ? TDateTime() : DateOf(VarToDateTime(v));
}

QString Digitos(const QString& Texto) {
    QString d;
    for (QChar c : Texto)
        if (c.isDigit()) d += c;
    return d;
}

void ConferirValor(Currency Valor, bool Positivo, const char* Mensagem) {
    const Currency folga = Currency::FromUnits(10);  // a tenth of a cent
    if (Positivo ? Valor <= folga : Valor < -folga)
        throw uAppCore::EValidationError(Format(QString::fromUtf8(Mensagem), {Valor.ToDouble()}));
}

// The file written beside its final name and then given it: a name that
// appeared meanwhile is not replaced (the rename refuses it).
void GravarSemSubstituir(const QString& Nome, const QByteArray& Bytes) {
    QTemporaryFile temporario(QFileInfo(Nome).absolutePath() + QStringLiteral("/.remessa_XXXXXX"));
    if (!temporario.open() || temporario.write(Bytes) != Bytes.size() || !temporario.flush())
        throw EInOutError(QString::fromUtf8("Não foi possível gravar o arquivo de remessa:\r\n%1\r\n%2")
                              .arg(Nome, temporario.errorString()));
    temporario.close();
    if (!QFile::rename(temporario.fileName(), Nome))
        throw EInOutError(QString::fromUtf8("Não foi possível gravar o arquivo de remessa:\r\n%1\r\n"
                                            "Verifique se o arquivo já existe e se há permissão de escrita na pasta.")
                              .arg(Nome));
    temporario.setAutoRemove(false);
}

}  // namespace uRemessaCobranca_impl

using namespace uRemessaCobranca_impl;

TTituloRemessa TTituloRemessa::DoBundle(IBundle& Dados) {
    TTituloRemessa t;
    t.Id = Dados.GetIntegerDef(QStringLiteral("id"), 0);
    t.Especie = Dados.GetString(QStringLiteral("especie"));
    if (t.Especie.isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("A espécie do título é inválida: %1")
                                             .arg(Dados.GetString(QStringLiteral("tipo_doc"))));
    t.Documento = Dados.GetString(QStringLiteral("documento"));
    if (t.Documento.isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("O número do documento do título é inválido: %1").arg(t.Documento));
    t.Desdobramento = Dados.GetString(QStringLiteral("desdobramento"));
    if (t.Desdobramento.isEmpty())
        throw uAppCore::EValidationError(
            QString::fromUtf8("O desdobramento do título é inválido. Valor: %1").arg(t.Desdobramento));
    t.VrNominal = Dinheiro(Dados, "vr_nominal");
    ConferirValor(t.VrNominal, true, "O valor nominal do título é inválido. Valor: %.2f");
    t.VrDesconto = Dinheiro(Dados, "vr_desconto");
    ConferirValor(t.VrDesconto, false, "O valor do desconto do título é inválido. Valor: %.2f");
    t.VrAbatimento = Dinheiro(Dados, "vr_abatimento");
    ConferirValor(t.VrAbatimento, false, "O valor do abatimento do título é inválido. Valor: %.2f");
    t.VrJuros = Dinheiro(Dados, "vr_juros");
    ConferirValor(t.VrJuros, false, "O valor do juros do título é inválido. Valor: %.2f");
    t.VrMulta = Dinheiro(Dados, "vr_multa");
    ConferirValor(t.VrMulta, false, "O valor da multa do título é inválido. Valor: %.2f");
    t.NossoNumero = VarToStr(Dados.GetVariant(QStringLiteral("nosso_numero")));
    if (t.NossoNumero.isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("O nosso número do título é inválido. Valor: %1").arg(t.NossoNumero));
    t.DtEmissao = Data(Dados, "dt_emissao");
    t.DtVencto = Data(Dados, "dt_vencto");
    t.CodCliente = Dados.GetIntegerDef(QStringLiteral("cliente.codigo"), 0);
    const auto texto = [&Dados](const char* Chave) { return Dados.GetString(QLatin1String(Chave)); };
    t.NomeCliente = texto("cliente.nome");
    t.EndCliente = texto("cliente.endereco.logradouro");
    t.BaiCliente = texto("cliente.endereco.bairro");
    t.CidCliente = texto("cliente.endereco.cidade");
    t.UfCliente = texto("cliente.endereco.uf");
    t.CepCliente = texto("cliente.endereco.cep");
    t.NumCliente = texto("cliente.endereco.numero");
    t.EmailCliente = texto("cliente.email");
    t.FoneCliente = texto("cliente.fone");
    t.TpCliente = texto("cliente.tipo_pessoa");
    t.CpfCnpjCliente = Digitos(texto("cliente.cpf_cnpj"));
    t.Reenvio = Dados.GetBooleanDef(QStringLiteral("reenvio"), false);
    return t;
}

TRemessaCobranca::TRemessaCobranca() : FKitBoleto(std::make_unique<TKitBoleto>()) {
    RegistrarLayoutsBoleto();
    FKitBoleto->NumeroArquivo = 0;
    FKitBoleto->Cedente().SetTipoInscricao(pJuridica);
    FKitBoleto->Cedente().IdentDistribuicao = tbBancoDistribui;
    FKitBoleto->Cedente().PIX.TipoChavePIX = tchNenhuma;
}

TRemessaCobranca::~TRemessaCobranca() = default;

QList<TRemessaCobranca::TAgente> TRemessaCobranca::AgentesDaEmpresa() {
    TIBQuery q;
    const TDBContext ctx = TDBContext::Compartilhado();
    q.SetDatabase(ctx.Database);
    q.SetTransaction(ctx.Transaction);
    q.SQL().SetText(QStringLiteral("select id, nome, num_ult_lote from agentes_cobranca where acodempresa = :empresa "
                                   "order by nome, id"));
    q.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q.Open();
    QList<TAgente> agentes;
    for (; !q.Eof(); q.Next())
        agentes << TAgente{q.FieldByName(QStringLiteral("ID")).AsInteger(), q.FieldByName(QStringLiteral("NOME")).AsString(),
                           q.FieldByName(QStringLiteral("NUM_ULT_LOTE")).AsInteger() + 1};
    return agentes;
}

QList<TRemessaCobranca::TEnvio> TRemessaCobranca::JaEnviados(const QList<int>& Ids) {
    QList<TEnvio> enviados;
    if (Ids.isEmpty()) return enviados;
    TIBQuery q;
    const TDBContext ctx = TDBContext::Compartilhado();
    q.SetDatabase(ctx.Database);
    q.SetTransaction(ctx.Transaction);
    q.SQL().SetText(QStringLiteral("select documento, desdobramento, arq_remessa, lote_remessa, data_remessa from "
                                   "contasreceber where id = :id and acodempresa = :empresa and (arq_remessa is not "
                                   "null or lote_remessa is not null or data_remessa is not null)"));
    for (const int id : Ids) {
        q.Close();
        q.ParamByName(QStringLiteral("id")).SetAsInteger(id);
        q.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
        q.Open();
        if (q.Eof()) continue;
        const auto campo = [&q](const char* Nome) -> TField& { return q.FieldByName(QLatin1String(Nome)); };
        enviados << TEnvio{id, campo("DOCUMENTO").AsString().trimmed(), campo("DESDOBRAMENTO").AsString().trimmed(),
                           campo("ARQ_REMESSA").AsString(), campo("LOTE_REMESSA").AsInteger(),
                           campo("DATA_REMESSA").IsNull() ? TDateTime() : campo("DATA_REMESSA").AsDateTime()};
    }
    return enviados;
}

QString TRemessaCobranca::PerguntaReenvio(const QList<TEnvio>& Enviados) {
    QStringList linhas;
    for (const TEnvio& e : Enviados)
        linhas << QString::fromUtf8("%1/%2: lote %3 de %4%5")
                      .arg(e.Documento, e.Desdobramento)
                      .arg(e.Lote)
                      .arg(e.Data.Value() == 0 ? QStringLiteral("?") : FormatDateTime(QStringLiteral("dd/mm/yyyy"), e.Data),
                           e.Arquivo.isEmpty() ? QString() : QStringLiteral(" (") + QFileInfo(e.Arquivo).fileName() + u')');
    return QString::fromUtf8("Estes títulos já foram enviados ao banco em outra remessa:\r\n") + linhas.join(QStringLiteral("\r\n")) +
           QString::fromUtf8("\r\nEnviá-los de novo registra-os outra vez no banco. Deseja incluí-los nesta remessa?");
}

QString TRemessaCobranca::Gerar(int Agente, int Lote, TKitLayoutRemessa Layout, const QList<TTituloRemessa>& Titulos) {
    // The titles are marked sent to the bank: the right of the receivables
    // console the remittance is made from, asked here too for a batch or a
    // second screen that calls it.
    ExigirDireitoNomeado(QStringLiteral("CONRECEBIMENTOS"), &TPermissoes::PodeAcessar);
    TAgentesCobranca agentes;
    // Only the current company's agents: another company's account would receive its titles.
    if (!agentes.FindByKey(Agente) ||
        agentes.GetDataSet().FieldByName(QStringLiteral("ACODEMPRESA")).AsString().trimmed() != CodigoEmpresaAtual())
        throw uAppCore::EValidationError(QString::fromUtf8("Escolha um agente de cobrança da empresa atual."));
    TDataSet& a = agentes.GetDataSet();
    const auto coluna = [&a](const char* Nome) { return a.FieldByName(QLatin1String(Nome)).AsString().trimmed(); };

    TKitBoleto& kit = *FKitBoleto;
    kit.Banco().SetTipoCobranca(TKitTipoCobranca(TBoletosKit::TipoCobrancaDoBanco(agentes.GetCodBanco())));
    QString pasta = coluna("LOCAL_ARQ_REMESSA");
    if (pasta.isEmpty() || QDir::isRelativePath(pasta)) {
        if (!OnEscolherPasta)
            throw uAppCore::EValidationError(
                QString::fromUtf8("A pasta para geração do arquivo de remessa é inválida: '%1'\r\nPor favor, abra o "
                                  "cadastro de agentes de cobrança e informe o caminho completo de uma pasta")
                    .arg(pasta));
        pasta = OnEscolherPasta(pasta).trimmed();
        if (pasta.isEmpty()) return QString();
        if (QDir::isRelativePath(pasta))
            throw uAppCore::EValidationError(
                QString::fromUtf8("A pasta para geração do arquivo de remessa é inválida: '%1'").arg(pasta));
    }
    kit.LayoutRemessa = Layout;
    // The banks read their layouts' text fields as plain ASCII, without accents.
    kit.RemoveAcentosArqRemessa = true;
    kit.Banco().SetCasasDecimaisMoraJuros(2);
    TKitCedente& c = kit.Cedente();
    TBoletosKit::PreencherCedente(c, agentes);
    const int qtdeDigitos = agentes.GetQtdeDigNossoNumero();
    if (qtdeDigitos < 1)
        throw uAppCore::EValidationError(
            QString::fromUtf8("A quantidade de dígitos do nosso número não foi informado ou é inválida"));
    // A number cut to the agent's length would register another title at the bank.
    for (const TTituloRemessa& t : Titulos)
        if (t.NossoNumero.trimmed().size() > qtdeDigitos)
            throw uAppCore::EValidationError(
                QString::fromUtf8("O nosso número %1 do título %2/%3 tem mais dígitos do que os %4 do agente de "
                                  "cobrança. Corrija o título ou o cadastro do agente.")
                    .arg(t.NossoNumero.trimmed(), t.Documento, t.Desdobramento)
                    .arg(qtdeDigitos));

    QList<int> semAcordo;
    for (const TTituloRemessa& t : Titulos)
        if (!t.Reenvio) semAcordo << t.Id;
    if (const QList<TEnvio> enviados = JaEnviados(semAcordo);
        !enviados.isEmpty() && Perguntar(OnPergunta, PerguntaReenvio(enviados), QString::fromUtf8("Gerar remessa de cobrança"),
                                         MB_YESNO | MB_ICONQUESTION) != IDYES)
        return QString();

    kit.ListadeBoletos().Clear();
    // Each title as its slip draws it (TTituloBancario), from the receivable as stored: the
    // bank charges what the file says, and the payer holds the slip.
    for (const TTituloRemessa& r : Titulos) {
        TContasReceber receber(nullptr, TDBContext::Compartilhado());
        if (!receber.FindByKey(r.Id))
            throw uAppCore::EValidationError(
                QString::fromUtf8("O título %1/%2 não foi encontrado entre os títulos da empresa atual.")
                    .arg(r.Documento, r.Desdobramento));
        TKitTitulo& t = kit.CriarTituloNaLista();
        TTituloBancario::Preencher(t, receber.GetDataSet(), agentes, TDBContext::Compartilhado());
    }

    kit.DirArqRemessa = pasta;
    kit.NomeArqRemessa = coluna("NOME_ARQ_REMESSA");
    if (!DirectoryExists(pasta)) ForceDirectories(pasta);
    if (!DirectoryExists(pasta)) throw EKitBoleto(QString::fromUtf8("Diretório inválido:\r\n") + pasta);
    TMemoryStream texto;
    const QString nome = kit.GerarRemessaStream(Lote, texto);
    if (FileExists(nome))
        throw uAppCore::EValidationError(
            QString::fromUtf8("O arquivo de remessa já existe e não será substituído: %1\r\nDepois de enviá-lo ao banco, "
                              "mova-o para outra pasta ou informe outro nome no cadastro do agente de cobrança.")
                .arg(nome));

    IConnectionSessionPtr sessao = Connection->NovaSessao();
    bool gravado = false;
    try {
        TIBQuery q;
        q.SetDatabase(&sessao->GetDatabase());
        q.SetTransaction(&sessao->GetTransaction());
        q.SQL().SetText(QStringLiteral("update contasreceber set arq_remessa = :arq, lote_remessa = :lote, "
                                       "data_remessa = :agora where id = :id and acodempresa = :empresa"));
        for (const TTituloRemessa& t : Titulos) {
            q.ParamByName(QStringLiteral("arq")).SetAsString(nome);
            q.ParamByName(QStringLiteral("lote")).SetAsInteger(Lote);
            q.ParamByName(QStringLiteral("agora")).SetAsDateTime(Now());
            q.ParamByName(QStringLiteral("id")).SetAsInteger(t.Id);
            q.ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
            q.ExecSQL();
            if (q.RowsAffected() != 1)
                throw uAppCore::EValidationError(
                    QString::fromUtf8("O título %1/%2 não foi encontrado entre os títulos da empresa atual.")
                        .arg(t.Documento, t.Desdobramento));
        }
        q.SQL().SetText(QStringLiteral("update agentes_cobranca set num_ult_lote = maxvalue(coalesce(num_ult_lote, 0), "
                                       ":lote) where id = :id"));
        q.ParamByName(QStringLiteral("lote")).SetAsInteger(Lote);
        q.ParamByName(QStringLiteral("id")).SetAsInteger(Agente);
        q.ExecSQL();
        GravarSemSubstituir(nome, texto.Bytes());
        gravado = true;
        sessao->CommitRetaining();
    } catch (...) {
        if (gravado) QFile::remove(nome);
        sessao->RollbackRetaining();
        throw;
    }
    return nome;
}
