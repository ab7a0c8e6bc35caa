#include "uLeituraArqRetorno.h"

#include <Classes.h>
#include <Cp1252.h>
#include <DateUtils.h>
#include <IBQuery.h>
#include <IBSQL.h>
#include <KitBoleto.h>
#include <KitBoletoRegistro.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmClientes.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmContas.h>
#include <dmContasReceber.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uLogSistemaLote.h>
#include <uQD_Proc.h>
#include <uTypes.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <limits>

#include <optional>

namespace uLeituraArqRetorno_impl {

const double Limiar = 0.0001;

QString Dinheiro2(Currency Valor) { return FormatCurr(QStringLiteral("###,###,##0.00"), Valor); }

QString Digitos(const QString& Texto) {
    QString d;
    for (const QChar c : Texto)
        if (c.isDigit()) d += c;
    return d;
}

// A number without its leading zeros; "" stays "".
QString SemZeros(const QString& Texto) {
    QString d = Digitos(Texto);
    while (d.size() > 1 && d.startsWith(u'0')) d.remove(0, 1);
    return d;
}

// "RC <doc>:<observação> " when the station puts a title's remark into
// account texts and the title has one; Padrao otherwise. "* " marks a title
// the customer's statement leaves out.
QString TextoMovimento(const QString& Padrao, const QString& Doc, const QVariant& ObsTitulo, bool EnviarConta,
                       bool ObsParaContas) {
    const bool comObs = ObsParaContas && !ObsTitulo.isNull();
    const QString texto = comObs ? QStringLiteral("RC ") + Doc + u':' + ObsTitulo.toString() + u' ' : Padrao + u' ';
    return EnviarConta ? texto : QStringLiteral("* ") + texto;
}

std::unique_ptr<TIBQuery> Consulta(const TDBContext& Ctx, const QString& Sql) {
    auto q = std::make_unique<TIBQuery>();
    q->SetDatabase(Ctx.Database);
    q->SetTransaction(Ctx.Transaction);
    q->SQL().SetText(Sql);
    return q;
}

struct TAgente {
    int Id = 0;
    TCedenteRetorno Cedente;
};

// The paid value a layout gives: FEBRABAN 240 fills "Valor Pago", some CNAB
// 400 layouts only "Valor Recebido".
Currency Pago(TKitTitulo& T) { return T.ValorPago != Currency() ? T.ValorPago : T.ValorRecebido; }

struct TClienteRetorno {
    QString Nome;
    QVariant Conta;  // null: the customer has no account
};

QString DataHora(TField& Campo) { return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn"), Campo.AsDateTime()); }

}  // namespace uLeituraArqRetorno_impl

using namespace uLeituraArqRetorno_impl;

QList<TLeituraArqRetorno::TConta> TLeituraArqRetorno::ContasEmpresa() {
    const TDBContext ctx = TDBContext::Compartilhado();
    auto q = Consulta(ctx, QStringLiteral("select id, nome, numero, saldo from contas where cliente_id is null and "
                                          "fornecedor_id is null and tipo <> 'G' and acodempresa = :empresa order by "
                                          "nome"));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    QList<TConta> contas;
    for (; !q->Eof(); q->Next())
        contas << TConta{q->Fields()[0].AsInteger(), q->Fields()[1].AsString().trimmed(),
                         q->Fields()[2].AsString().trimmed(), q->Fields()[3].AsCurrency()};
    return contas;
}

QString TLeituraArqRetorno::CodigoBanco(const QByteArray& Arquivo) {
    qsizetype fim = Arquivo.indexOf('\n');
    QByteArray linha = Arquivo.left(fim < 0 ? Arquivo.size() : fim);
    if (linha.endsWith('\r')) linha.chop(1);
    if (linha.size() == 240) return QString::fromLatin1(linha.left(3));
    if (linha.size() == 400) return QString::fromLatin1(linha.mid(76, 3));
    return {};
}

bool TLeituraArqRetorno::CedenteConfere(const TCedenteRetorno& Arquivo, const TCedenteRetorno& Agente) {
    // A field of zeros or blanks names nothing.
    const auto nomeado = [](const QString& Campo) {
        const QString d = SemZeros(Campo);
        return !d.isEmpty() && d != u"0";
    };
    const auto iguais = [&](const QString& A, const QString& B) {
        return nomeado(A) && nomeado(B) && SemZeros(A) == SemZeros(B);
    };
    if (nomeado(Arquivo.Agencia) && nomeado(Agente.Agencia) && !iguais(Arquivo.Agencia, Agente.Agencia)) return false;
    if (nomeado(Arquivo.Convenio) && nomeado(Agente.Convenio) && !iguais(Arquivo.Convenio, Agente.Convenio))
        return false;
    // The file is the agent's only where it names the agent's account (alone,
    // or with its digit run in) or agreement: another bank's reader, taken by
    // an edited header, reads blanks or another field there.
    const auto contaOuConvenio = [&](const QString& Campo) {
        return iguais(Campo, Agente.Convenio) || iguais(Campo, Agente.Conta) ||
               iguais(Campo, Agente.Conta + Agente.ContaDigito);
    };
    // Some banks name the beneficiary by a code only: the account and digit,
    // or the agreement, as the agent keeps it for the slip.
    return iguais(Arquivo.Convenio, Agente.Convenio) || iguais(Arquivo.Conta, Agente.Conta) ||
           iguais(Arquivo.Conta, Agente.Conta + Agente.ContaDigito) || contaOuConvenio(Arquivo.Codigo);
}

int TLeituraArqRetorno::Ler(const QString& Arquivo, int Conta) {
    // The menu asks it too, but an import or a second caller comes here straight.
    ExigirDireitoNomeado(QStringLiteral("LEITURA_ARQ_RET"), &TPermissoes::PodeAcessar);
    if (!QFileInfo(Arquivo).isFile())
        throw uTypes::EValidationError(QString::fromUtf8("Arquivo não encontrado: ") + Arquivo);
    Log(QString::fromUtf8("Iniciando a leitura do arquivo \"%1\"...").arg(Arquivo));
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw uTypes::EValidationError(QString::fromUtf8("Não foi possível abrir o arquivo: ") + Arquivo);
    const QByteArray bytes = f.readAll();
    f.close();
    const QString digest = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    const QString empresa = CodigoEmpresaAtual();
    const int usuario = UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0;

    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    int baixados = 0;
    try {
        const TDBContext ctx = sessao->Contexto();
        {
            auto q = Consulta(ctx, QStringLiteral("select data_hora, nome_arquivo from arquivos_retorno where "
                                                  "acodempresa = :empresa and digest = :digest"));
            q->ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
            q->ParamByName(QStringLiteral("digest")).SetAsString(digest);
            q->Open();
            if (!q->Eof())
                throw uTypes::EValidationError(
                    QString::fromUtf8("Arquivo de retorno já processado em %1 (%2). Nenhum título foi baixado.")
                        .arg(DataHora(q->Fields()[0]), QFileInfo(q->Fields()[1].AsString()).fileName()));
        }

        // The bank comes from the file: the component switches itself to it.
        RegistrarLayoutsBoleto();
        TKitBoleto kit;
        kit.LeCedenteRetorno = true;
        kit.NomeArqRetorno = Arquivo;
        TMemoryStream stream(bytes);
        kit.LerRetorno(&stream);
        for (const QString& aviso : kit.AvisosRetorno) Log(aviso);
        const QString banco = CodigoBanco(bytes);
        // A payment is settled on the day the bank reports it: one without
        // that date is a damaged file, not a payment made today.
        for (int i = 0; i < kit.ListadeBoletos().Count(); ++i) {
            TKitTitulo& t = kit.ListadeBoletos()[i];
            if (t.OcorrenciaOriginal.Tipo == TKitTipoOcorrencia::TipoOcorrenciaNenhum ||
                t.OcorrenciaOriginal.Tipo == TKitTipoOcorrencia::RetornoOutrasOcorrencias || Pago(t).ToDouble() <= Limiar)
                continue;
            if (t.DataOcorrencia.Value() == 0)
                throw uTypes::EValidationError(
                    QString::fromUtf8("O arquivo de retorno %1 traz o %2º título (nosso número %3) pago sem a Data da "
                                      "Ocorrência. Nenhum título foi baixado.")
                        .arg(QFileInfo(Arquivo).fileName())
                        .arg(i + 1)
                        .arg(t.NossoNumero().trimmed()));
        }

        const TKitCedente& c = kit.Cedente();
        const TCedenteRetorno doArquivo{c.Agencia(), c.Conta(), c.ContaDigito, c.Convenio, c.CodigoCedente};
        const QString cnpj = Digitos(c.CNPJCPF());
        if (EmpresaAtual && !cnpj.isEmpty() && !Digitos(EmpresaAtual->GetCGC()).isEmpty() &&
            cnpj != Digitos(EmpresaAtual->GetCGC()))
            throw uTypes::EValidationError(
                QString::fromUtf8("O arquivo de retorno é de outro beneficiário (CNPJ/CPF %1). Nenhum título foi "
                                  "baixado.")
                    .arg(cnpj));
        QList<TAgente> agentes;
        {
            auto q = Consulta(ctx, QStringLiteral("select id, agencia, conta, dig_conta, convenio from "
                                                  "agentes_cobranca where acodempresa = :empresa and cod_banco = "
                                                  ":banco order by id"));
            q->ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
            q->ParamByName(QStringLiteral("banco")).SetAsString(banco);
            q->Open();
            for (; !q->Eof(); q->Next())
                agentes << TAgente{q->Fields()[0].AsInteger(),
                                   {q->Fields()[1].AsString().trimmed(), q->Fields()[2].AsString().trimmed(),
                                    q->Fields()[3].AsString().trimmed(), q->Fields()[4].AsString().trimmed()}};
        }
        if (agentes.isEmpty())
            throw uTypes::EValidationError(
                QString::fromUtf8("O arquivo de retorno é do banco %1, e a empresa não tem agente de cobrança desse "
                                  "banco. Nenhum título foi baixado.")
                    .arg(banco));
        int agente = 0;
        for (const TAgente& a : agentes)
            if (CedenteConfere(doArquivo, a.Cedente)) {
                agente = a.Id;
                break;
            }
        if (agente == 0)
            throw uTypes::EValidationError(
                QString::fromUtf8("Linha 1 do arquivo de retorno %1: os campos do beneficiário no header, lidos como "
                                  "o banco %2 os grava (agência \"%3\", conta \"%4\", convênio \"%5\", código \"%6\"), não "
                                  "são a conta nem o convênio de nenhum agente de cobrança da empresa desse banco. "
                                  "O arquivo é de outra conta, de outro banco ou foi alterado. Nenhum título foi "
                                  "baixado.")
                    .arg(QFileInfo(Arquivo).fileName(), banco, doArquivo.Agencia.trimmed(),
                         (doArquivo.Conta + doArquivo.ContaDigito).trimmed(), doArquivo.Convenio.trimmed(),
                         doArquivo.Codigo.trimmed()));

        TContas contas(nullptr, ctx);
        contas.Direito = QStringLiteral("LEITURA_ARQ_RET");
        if (!contas.FindByKey(Conta))
            throw uTypes::ERecNotFoundError(
                QString::fromUtf8("A conta da empresa não foi informada. Verifique e tente novamente"));
        {
            // Another company's account would take this company's money.
            auto q = Consulta(ctx, QStringLiteral("select count(*) from contas where id = :id and acodempresa = "
                                                  ":empresa and cliente_id is null"));
            q->ParamByName(QStringLiteral("id")).SetAsInteger(Conta);
            q->ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
            q->Open();
            if (q->Fields()[0].AsInteger() == 0)
                throw uTypes::ERecNotFoundError(
                    QString::fromUtf8("A conta da empresa não foi informada. Verifique e tente novamente"));
        }

        int arquivoId = 0;
        {
            auto q = Consulta(ctx, QStringLiteral("select gen_id(gen_arquivos_retorno_id, 1) from rdb$database"));
            q->Open();
            arquivoId = q->Fields()[0].AsInteger();
        }
        {
            auto ins = Consulta(ctx, QStringLiteral("insert into arquivos_retorno (id, acodempresa, digest, "
                                                    "nome_arquivo, cod_banco, agente_cobranca_id, conta_id, "
                                                    "usuario_id, qtde_titulos) values (:id, :empresa, :digest, "
                                                    ":nome, :banco, :agente, :conta, :usuario, :qtde)"));
            ins->ParamByName(QStringLiteral("id")).SetAsInteger(arquivoId);
            ins->ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
            ins->ParamByName(QStringLiteral("digest")).SetAsString(digest);
            ins->ParamByName(QStringLiteral("nome")).SetAsString(Arquivo);
            ins->ParamByName(QStringLiteral("banco")).SetAsString(banco);
            ins->ParamByName(QStringLiteral("agente")).SetAsInteger(agente);
            ins->ParamByName(QStringLiteral("conta")).SetAsInteger(Conta);
            ins->ParamByName(QStringLiteral("usuario")).SetAsInteger(usuario);
            ins->ParamByName(QStringLiteral("qtde")).SetAsInteger(kit.ListadeBoletos().Count());
            ins->ExecSQL();
        }

        // An own number names one title of the agent: the agent's titles
        // first, then those of no agent; two at the first level found are no
        // title the file can be said to pay.
        auto qTitulo = Consulta(ctx, QStringLiteral(
            "select id, status, iif(agente_cobranca_id = :agente, 0, 1), documento, desdobramento from contasreceber "
            "where acodempresa = :empresa and (agente_cobranca_id = :agente or agente_cobranca_id is null) and "
            "(nosso_numero = :nn or trim(leading '0' from nosso_numero) = :nz) order by 3, id"));
        // The title's log row by its key alone: joined to the file, the engine
        // went through every title of the file being read, per title.
        auto qJaLido = Consulta(ctx, QStringLiteral(
            "select arquivo_retorno_id from arquivos_retorno_titulos where acodempresa = :empresa and "
            "contasreceber_id = :titulo and ocorrencia = :ocorrencia"));
        auto qLidoEm = Consulta(ctx, QStringLiteral("select data_hora from arquivos_retorno where id = :id"));
        auto insTitulo = Consulta(ctx, QStringLiteral(
            "insert into arquivos_retorno_titulos (arquivo_retorno_id, acodempresa, contasreceber_id, ocorrencia, "
            "nosso_numero, valor_pago, data_ocorrencia) values (:arquivo, :empresa, :titulo, :ocorrencia, :nn, "
            ":pago, :data)"));
        TContasReceber titulos(nullptr, ctx);
        // Many titles share a customer: its name and account are read once a
        // file; the company account stays open on its row throughout.
        TClientes clientes(nullptr, ctx);
        TContas contasCliente(nullptr, ctx);
        contasCliente.Direito = QStringLiteral("LEITURA_ARQ_RET");
        QHash<int, TClienteRetorno> clientesLidos;
        // The station's settings are read from its file at each call: once a file here.
        const bool obsParaContas = GetLocalConfig().GetObsCpCrParaContas();
        std::optional<TLogSistemaNaTransacao> logTitulos;  // made at the first title settled
        Currency total;
        for (int i = 0; i < kit.ListadeBoletos().Count(); ++i) {
            TKitTitulo& t = kit.ListadeBoletos()[i];
            const QString nn = t.NossoNumero().trimmed();
            const Currency pago = Pago(t);
            // A code the bank's layout does not know (the layouts read it as
            // "other occurrences") could mean anything: shown, never applied.
            if (t.OcorrenciaOriginal.Tipo == TKitTipoOcorrencia::TipoOcorrenciaNenhum ||
                t.OcorrenciaOriginal.Tipo == TKitTipoOcorrencia::RetornoOutrasOcorrencias) {
                Log(QString::fromUtf8("Ocorrência não reconhecida; título não baixado. Nosso número: %1").arg(nn));
                continue;
            }
            if (pago.ToDouble() <= Limiar) continue;
            // The titles keep their own number as an integer: one of other
            // characters or beyond it is no title's, and the engine would
            // fail on it rather than find nothing.
            bool cabe = false;
            const qlonglong numero = nn.toLongLong(&cabe);
            if (!cabe || numero < 0 || numero > std::numeric_limits<qint32>::max() ||
                nn.contains(QRegularExpression(QStringLiteral("\\D")))) {
                Log(QString::fromUtf8("Título não encontrado. Nosso número: %1").arg(nn));
                continue;
            }
            qTitulo->Close();
            qTitulo->ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
            qTitulo->ParamByName(QStringLiteral("agente")).SetAsInteger(agente);
            qTitulo->ParamByName(QStringLiteral("nn")).SetAsString(nn);
            qTitulo->ParamByName(QStringLiteral("nz")).SetAsString(SemZeros(nn));
            qTitulo->Open();
            if (qTitulo->Eof()) {
                Log(QString::fromUtf8("Título não encontrado. Nosso número: %1").arg(nn));
                continue;
            }
            const int id = qTitulo->Fields()[0].AsInteger();
            const QString status = qTitulo->Fields()[1].AsString().trimmed();
            const int nivel = qTitulo->Fields()[2].AsInteger();
            QStringList mesmoNumero;
            for (; !qTitulo->Eof() && qTitulo->Fields()[2].AsInteger() == nivel; qTitulo->Next())
                mesmoNumero << QString::fromUtf8("documento %1/%2 (título %3)")
                                   .arg(qTitulo->Fields()[3].AsString().trimmed(),
                                        qTitulo->Fields()[4].AsString().trimmed())
                                   .arg(qTitulo->Fields()[0].AsInteger());
            // Refused whole: a file read is never read again, and the user
            // reads this one once the titles' numbers are mended.
            if (mesmoNumero.size() > 1)
                throw uTypes::EValidationError(
                    QString::fromUtf8("Linha %1 do arquivo de retorno %2: o nosso número %3 é de mais de um título "
                                      "deste agente de cobrança (%4). Nenhum título foi baixado; corrija o nosso número "
                                      "dos títulos e leia o arquivo de novo.")
                        .arg(t.LinhaRetorno)
                        .arg(QFileInfo(Arquivo).fileName(), nn, mesmoNumero.join(QStringLiteral(", "))));
            const int ocorrencia = int(t.OcorrenciaOriginal.Tipo);
            qJaLido->Close();
            qJaLido->ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
            qJaLido->ParamByName(QStringLiteral("titulo")).SetAsInteger(id);
            qJaLido->ParamByName(QStringLiteral("ocorrencia")).SetAsInteger(ocorrencia);
            qJaLido->Open();
            if (!qJaLido->Eof()) {
                qLidoEm->Close();
                qLidoEm->ParamByName(QStringLiteral("id")).SetAsInteger(qJaLido->Fields()[0].AsInteger());
                qLidoEm->Open();
                Log(QString::fromUtf8("Arquivo de retorno já processado em %1 para este título; não foi baixado de "
                                      "novo. Nosso número: %2")
                        .arg(DataHora(qLidoEm->Fields()[0]), nn));
                continue;
            }
            if (status != QLatin1String("A")) {
                Log(QString::fromUtf8("Título não está em aberto (status %1); não foi baixado. Nosso número: %2")
                        .arg(status, nn));
                continue;
            }

            titulos.FindByKey(id);
            TDataSet& d = titulos.GetDataSet();
            const auto campo = [&d](const char* Nome) -> TField& { return d.FieldByName(QLatin1String(Nome)); };
            const QString doc = campo("DOCUMENTO").AsString().trimmed();
            const QString parc = campo("DESDOBRAMENTO").AsString().trimmed();
            const int cliente = campo("CLIENTE_ID").AsInteger();
            const QVariant obs = campo("OBSERVACAO").Value();
            const bool enviar = campo("LENVIARCONTA").AsString() != QLatin1String("F");
            const TDateTime data = t.DataOcorrencia;
            const Currency juros = t.ValorMoraJuros;
            const Currency desconto = t.ValorDesconto, abatimento = t.ValorAbatimento;
            const Currency tarifa = t.ValorDespesaCobranca;
            // What the payer paid holds the interest and takes off discount and
            // abatement: the title's principal is what is left of it.
            const Currency principal = pago - juros + desconto + abatimento;

            auto lido = clientesLidos.constFind(cliente);
            if (lido == clientesLidos.cend()) {
                if (!clientes.FindByKey(cliente))
                    throw uTypes::ERecNotFoundError(
                        Format(QString::fromUtf8("Cliente não foi localizado. Verifique e tente novamente: (Cód. "
                                                 "Cliente: %d)"),
                               {cliente}));
                QVariant contaCliente;
                clientes.GetContaID(contaCliente);
                lido = clientesLidos.insert(
                    cliente, {clientes.GetDataSet().FieldByName(QStringLiteral("ANOME")).AsString().trimmed(),
                              contaCliente});
            }
            const QString& nomeCliente = lido->Nome;
            if (lido->Conta.isNull() || !contasCliente.FindByKey(lido->Conta))
                throw uTypes::ERecNotFoundError(
                    Format(QString::fromUtf8("A conta do cliente não foi localizada. Verifique e tente novamente: "
                                             "(Cód. Cliente: %d)"),
                           {cliente}));
            contasCliente.Debitar(TextoMovimento(QStringLiteral("RC DOC ") + doc, doc, obs, enviar, obsParaContas), usuario,
                                  principal, data, QVariant(), QVariant());
            const QString textoEmpresa = TextoMovimento(QStringLiteral("RC ") + doc, doc, obs, enviar, obsParaContas);
            contas.Creditar(textoEmpresa, usuario, principal, data, QVariant(), campo("CATEGORIA_ID").Value());
            if (juros.ToDouble() > Limiar)
                contas.Creditar(QString::fromUtf8("JRS/MLT DOC Nº") + doc, usuario, juros, data, QVariant(), QVariant());
            if (desconto.ToDouble() > Limiar)
                contas.Debitar(QString::fromUtf8("DESC DOC Nº") + doc, usuario, desconto, data, QVariant(), QVariant());
            if (abatimento.ToDouble() > Limiar)
                contas.Debitar(QString::fromUtf8("ABAT DOC Nº") + doc, usuario, abatimento, data, QVariant(),
                               QVariant());
            if (tarifa.ToDouble() > Limiar)
                contas.Debitar(QString::fromUtf8("TARIFA DOC Nº") + doc, usuario, tarifa, data, QVariant(), QVariant());

            titulos.Edit();
            titulos.SetValorPago(pago);
            titulos.SetDataPgto(QVariant::fromValue(data));
            titulos.SetContaID(Conta);
            titulos.SetObservacao(textoEmpresa);
            titulos.SetSituacao(QString());
            titulos.SetStatus(QStringLiteral("B"));
            titulos.SetDesconto(desconto);
            titulos.SetObsAdicional(QString());
            titulos.SetLancAutom(QStringLiteral("T"));
            titulos.SetDataHoraAtual(Now());
            titulos.Post();

            insTitulo->ParamByName(QStringLiteral("arquivo")).SetAsInteger(arquivoId);
            insTitulo->ParamByName(QStringLiteral("empresa")).SetAsString(empresa);
            insTitulo->ParamByName(QStringLiteral("titulo")).SetAsInteger(id);
            insTitulo->ParamByName(QStringLiteral("ocorrencia")).SetAsInteger(ocorrencia);
            insTitulo->ParamByName(QStringLiteral("nn")).SetAsString(nn);
            insTitulo->ParamByName(QStringLiteral("pago")).SetAsCurrency(pago);
            insTitulo->ParamByName(QStringLiteral("data")).SetAsDateTime(DateOf(data));
            insTitulo->ExecSQL();

            if (!logTitulos) logTitulos.emplace(*ctx.Transaction, 7);
            logTitulos->Gravar(
                Format(QString::fromUtf8("Título CR Baixado (Opc. Leit. Arq. Retorno): N° Doc: %s/%s Cliente: %.5d-%s  "
                                         "Valor: R$ %s de R$ %s"),
                       {doc, parc, cliente, nomeCliente, Dinheiro2(pago), Dinheiro2(t.ValorDocumento())}));
            Log(QString::fromUtf8("Título baixado com sucesso. Nosso número: %1").arg(nn));
            ++baixados;
            total += pago;
        }
        {
            auto upd = Consulta(ctx, QStringLiteral("update arquivos_retorno set qtde_baixados = :qtde, "
                                                    "valor_baixado = :valor where id = :id"));
            upd->ParamByName(QStringLiteral("qtde")).SetAsInteger(baixados);
            upd->ParamByName(QStringLiteral("valor")).SetAsCurrency(total);
            upd->ParamByName(QStringLiteral("id")).SetAsInteger(arquivoId);
            upd->ExecSQL();
        }
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
    Log(QStringLiteral("Arquivo lido com sucesso"));
    return baixados;
}
