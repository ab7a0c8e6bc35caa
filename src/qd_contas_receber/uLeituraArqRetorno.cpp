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


// A code the bank's layout does not know (the layouts read it as "other
// occurrences") could mean anything: shown, never applied.
bool OcorrenciaReconhecida(const TKitTitulo& T) {
    return T.OcorrenciaOriginal.Tipo != TKitTipoOcorrencia::TipoOcorrenciaNenhum &&
           T.OcorrenciaOriginal.Tipo != TKitTipoOcorrencia::RetornoOutrasOcorrencias;
}

// The whole file, and the digest that tells it was read before.
struct TArquivoRetorno {
    QString Caminho;
    QByteArray Bytes;
    QString Digest;
    QString Nome() const { return QFileInfo(Caminho).fileName(); }
};

TArquivoRetorno LerArquivo(const QString& Arquivo, const std::function<void(const QString&)>& Log) {
    if (!QFileInfo(Arquivo).isFile())
        throw uTypes::EValidationError(QString::fromUtf8("Arquivo não encontrado: ") + Arquivo);
    Log(QString::fromUtf8("Iniciando a leitura do arquivo \"%1\"...").arg(Arquivo));
    QFile f(Arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw uTypes::EValidationError(QString::fromUtf8("Não foi possível abrir o arquivo: ") + Arquivo);
    TArquivoRetorno a{Arquivo, f.readAll(), {}};
    f.close();
    a.Digest = QString::fromLatin1(QCryptographicHash::hash(a.Bytes, QCryptographicHash::Sha256).toHex());
    return a;
}

void RecusarSeJaLido(const TDBContext& Ctx, const QString& Empresa, const TArquivoRetorno& A) {
    auto q = Consulta(Ctx, QStringLiteral("select data_hora, nome_arquivo from arquivos_retorno where "
                                          "acodempresa = :empresa and digest = :digest"));
    q->ParamByName(QStringLiteral("empresa")).SetAsString(Empresa);
    q->ParamByName(QStringLiteral("digest")).SetAsString(A.Digest);
    q->Open();
    if (!q->Eof())
        throw uTypes::EValidationError(
            QString::fromUtf8("Arquivo de retorno já processado em %1 (%2). Nenhum título foi baixado.")
                .arg(DataHora(q->Fields()[0]), QFileInfo(q->Fields()[1].AsString()).fileName()));
}

// The bank comes from the file: the component switches itself to it.
void LerTitulos(TKitBoleto& Kit, const TArquivoRetorno& A, const std::function<void(const QString&)>& Log) {
    RegistrarLayoutsBoleto();
    Kit.LeCedenteRetorno = true;
    Kit.NomeArqRetorno = A.Caminho;
    TMemoryStream stream(A.Bytes);
    Kit.LerRetorno(&stream);
    for (const QString& aviso : Kit.AvisosRetorno) Log(aviso);
}

// A payment is settled on the day the bank reports it: one without that
// date is a damaged file, not a payment made today.
void RecusarPagamentoSemData(TKitBoleto& Kit, const TArquivoRetorno& A) {
    for (int i = 0; i < Kit.ListadeBoletos().Count(); ++i) {
        TKitTitulo& t = Kit.ListadeBoletos()[i];
        if (!OcorrenciaReconhecida(t) || Pago(t).ToDouble() <= Limiar) continue;
        if (t.DataOcorrencia.Value() == 0)
            throw uTypes::EValidationError(
                QString::fromUtf8("O arquivo de retorno %1 traz o %2º título (nosso número %3) pago sem a Data da "
                                  "Ocorrência. Nenhum título foi baixado.")
                    .arg(A.Nome())
                    .arg(i + 1)
                    .arg(t.NossoNumero().trimmed()));
    }
}

void RecusarOutroBeneficiario(const TKitCedente& C) {
    const QString cnpj = Digitos(C.CNPJCPF());
    if (EmpresaAtual && !cnpj.isEmpty() && !Digitos(EmpresaAtual->GetCGC()).isEmpty() &&
        cnpj != Digitos(EmpresaAtual->GetCGC()))
        throw uTypes::EValidationError(
            QString::fromUtf8("O arquivo de retorno é de outro beneficiário (CNPJ/CPF %1). Nenhum título foi "
                              "baixado.")
                .arg(cnpj));
}

// The company's collection agent of the file's bank whose account or
// agreement the header names; the file is refused when there is none.
int AgenteDoArquivo(const TDBContext& Ctx, const QString& Empresa, const QString& Banco, const TKitCedente& C,
                    const TArquivoRetorno& A) {
    const TCedenteRetorno doArquivo{C.Agencia(), C.Conta(), C.ContaDigito, C.Convenio, C.CodigoCedente};
    QList<TAgente> agentes;
    {
        auto q = Consulta(Ctx, QStringLiteral("select id, agencia, conta, dig_conta, convenio from "
                                              "agentes_cobranca where acodempresa = :empresa and cod_banco = "
                                              ":banco order by id"));
        q->ParamByName(QStringLiteral("empresa")).SetAsString(Empresa);
        q->ParamByName(QStringLiteral("banco")).SetAsString(Banco);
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
                .arg(Banco));
    for (const TAgente& a : agentes)
        if (TLeituraArqRetorno::CedenteConfere(doArquivo, a.Cedente)) return a.Id;
    throw uTypes::EValidationError(
        QString::fromUtf8("Linha 1 do arquivo de retorno %1: os campos do beneficiário no header, lidos como "
                          "o banco %2 os grava (agência \"%3\", conta \"%4\", convênio \"%5\", código \"%6\"), não "
                          "são a conta nem o convênio de nenhum agente de cobrança da empresa desse banco. "
                          "O arquivo é de outra conta, de outro banco ou foi alterado. Nenhum título foi "
                          "baixado.")
            .arg(A.Nome(), Banco, doArquivo.Agencia.trimmed(), (doArquivo.Conta + doArquivo.ContaDigito).trimmed(),
                 doArquivo.Convenio.trimmed(), doArquivo.Codigo.trimmed()));
}

// Contas put on the company account the file is credited to; another
// company's account, or a customer's, would take this company's money.
void AbrirContaEmpresa(TContas& Contas, int Conta, const TDBContext& Ctx, const QString& Empresa) {
    if (!Contas.FindByKey(Conta))
        throw uTypes::ERecNotFoundError(
            QString::fromUtf8("A conta da empresa não foi informada. Verifique e tente novamente"));
    auto q = Consulta(Ctx, QStringLiteral("select count(*) from contas where id = :id and acodempresa = "
                                          ":empresa and cliente_id is null"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Conta);
    q->ParamByName(QStringLiteral("empresa")).SetAsString(Empresa);
    q->Open();
    if (q->Fields()[0].AsInteger() == 0)
        throw uTypes::ERecNotFoundError(
            QString::fromUtf8("A conta da empresa não foi informada. Verifique e tente novamente"));
}

// The file's row in the log of files read, before any title is settled; its id.
int RegistrarArquivo(const TDBContext& Ctx, const QString& Empresa, const TArquivoRetorno& A, const QString& Banco,
                     int Agente, int Conta, int Usuario, int Titulos) {
    int arquivoId = 0;
    {
        auto q = Consulta(Ctx, QStringLiteral("select gen_id(gen_arquivos_retorno_id, 1) from rdb$database"));
        q->Open();
        arquivoId = q->Fields()[0].AsInteger();
    }
    auto ins = Consulta(Ctx, QStringLiteral("insert into arquivos_retorno (id, acodempresa, digest, "
                                            "nome_arquivo, cod_banco, agente_cobranca_id, conta_id, "
                                            "usuario_id, qtde_titulos) values (:id, :empresa, :digest, "
                                            ":nome, :banco, :agente, :conta, :usuario, :qtde)"));
    ins->ParamByName(QStringLiteral("id")).SetAsInteger(arquivoId);
    ins->ParamByName(QStringLiteral("empresa")).SetAsString(Empresa);
    ins->ParamByName(QStringLiteral("digest")).SetAsString(A.Digest);
    ins->ParamByName(QStringLiteral("nome")).SetAsString(A.Caminho);
    ins->ParamByName(QStringLiteral("banco")).SetAsString(Banco);
    ins->ParamByName(QStringLiteral("agente")).SetAsInteger(Agente);
    ins->ParamByName(QStringLiteral("conta")).SetAsInteger(Conta);
    ins->ParamByName(QStringLiteral("usuario")).SetAsInteger(Usuario);
    ins->ParamByName(QStringLiteral("qtde")).SetAsInteger(Titulos);
    ins->ExecSQL();
    return arquivoId;
}

void FecharArquivo(const TDBContext& Ctx, int ArquivoId, int Baixados, Currency Total) {
    auto upd = Consulta(Ctx, QStringLiteral("update arquivos_retorno set qtde_baixados = :qtde, "
                                            "valor_baixado = :valor where id = :id"));
    upd->ParamByName(QStringLiteral("qtde")).SetAsInteger(Baixados);
    upd->ParamByName(QStringLiteral("valor")).SetAsCurrency(Total);
    upd->ParamByName(QStringLiteral("id")).SetAsInteger(ArquivoId);
    upd->ExecSQL();
}

// The title a line of the file names, found open and not settled before.
struct TTituloAchado {
    int Id = 0;
    QString Status;
};

// The settling of a file's titles, one at a time, in the reading's
// transaction: the statements are prepared once a file, and many titles
// share a customer, whose name and account are read once a file; the
// company account stays open on its row throughout.
class TBaixaTitulos {
public:
    TBaixaTitulos(const TDBContext& Ctx, const QString& Empresa, int Agente, int Conta, int Usuario, int ArquivoId,
                  const TArquivoRetorno& A, TContas& ContasEmpresa, std::function<void(const QString&)> Log);

    // Settles T when the file may settle it; true when it did.
    bool Baixar(TKitTitulo& T);

    int Baixados = 0;
    Currency Total;

private:
    std::optional<TTituloAchado> Localizar(TKitTitulo& T, const QString& NossoNumero);
    bool JaBaixadoPorOutroArquivo(int Titulo, int Ocorrencia, const QString& NossoNumero);
    const TClienteRetorno& Cliente(int Codigo);
    void Lancar(TKitTitulo& T, int Titulo, const QString& NossoNumero);

    const TDBContext& FCtx;
    const QString& FEmpresa;
    const int FAgente, FConta, FUsuario, FArquivoId;
    const TArquivoRetorno& FArquivo;
    TContas& FContas;
    std::function<void(const QString&)> FLog;

    std::unique_ptr<TIBQuery> qTitulo, qJaLido, qLidoEm, insTitulo;
    TContasReceber titulos{nullptr, FCtx};
    TClientes clientes{nullptr, FCtx};
    TContas contasCliente{nullptr, FCtx};
    QHash<int, TClienteRetorno> clientesLidos;
    // The station's settings are read from its file at each call: once a file here.
    const bool obsParaContas = GetLocalConfig().GetObsCpCrParaContas();
    std::optional<TLogSistemaNaTransacao> logTitulos;  // made at the first title settled
};

TBaixaTitulos::TBaixaTitulos(const TDBContext& Ctx, const QString& Empresa, int Agente, int Conta, int Usuario,
                             int ArquivoId, const TArquivoRetorno& A, TContas& ContasEmpresa,
                             std::function<void(const QString&)> Log)
    : FCtx(Ctx), FEmpresa(Empresa), FAgente(Agente), FConta(Conta), FUsuario(Usuario), FArquivoId(ArquivoId),
      FArquivo(A), FContas(ContasEmpresa), FLog(std::move(Log)),
      // An own number names one title of the agent: the agent's titles
      // first, then those of no agent; two at the first level found are no
      // title the file can be said to pay.
      qTitulo(Consulta(Ctx, QStringLiteral(
          "select id, status, iif(agente_cobranca_id = :agente, 0, 1), documento, desdobramento from contasreceber "
          "where acodempresa = :empresa and (agente_cobranca_id = :agente or agente_cobranca_id is null) and "
          "(nosso_numero = :nn or trim(leading '0' from nosso_numero) = :nz) order by 3, id"))),
      // The title's log row by its key alone: joined to the file, the engine
      // went through every title of the file being read, per title.
      qJaLido(Consulta(Ctx, QStringLiteral("select arquivo_retorno_id from arquivos_retorno_titulos where "
                                           "acodempresa = :empresa and contasreceber_id = :titulo and ocorrencia = "
                                           ":ocorrencia"))),
      qLidoEm(Consulta(Ctx, QStringLiteral("select data_hora from arquivos_retorno where id = :id"))),
      insTitulo(Consulta(Ctx, QStringLiteral(
          "insert into arquivos_retorno_titulos (arquivo_retorno_id, acodempresa, contasreceber_id, ocorrencia, "
          "nosso_numero, valor_pago, data_ocorrencia) values (:arquivo, :empresa, :titulo, :ocorrencia, :nn, "
          ":pago, :data)"))) {
    contasCliente.Direito = QStringLiteral("LEITURA_ARQ_RET");
}

bool TBaixaTitulos::Baixar(TKitTitulo& T) {
    const QString nn = T.NossoNumero().trimmed();
    if (!OcorrenciaReconhecida(T)) {
        FLog(QString::fromUtf8("Ocorrência não reconhecida; título não baixado. Nosso número: %1").arg(nn));
        return false;
    }
    if (Pago(T).ToDouble() <= Limiar) return false;
    const std::optional<TTituloAchado> achado = Localizar(T, nn);
    if (!achado) {
        FLog(QString::fromUtf8("Título não encontrado. Nosso número: %1").arg(nn));
        return false;
    }
    if (JaBaixadoPorOutroArquivo(achado->Id, int(T.OcorrenciaOriginal.Tipo), nn)) return false;
    if (achado->Status != QLatin1String("A")) {
        FLog(QString::fromUtf8("Título não está em aberto (status %1); não foi baixado. Nosso número: %2")
                 .arg(achado->Status, nn));
        return false;
    }
    Lancar(T, achado->Id, nn);
    FLog(QString::fromUtf8("Título baixado com sucesso. Nosso número: %1").arg(nn));
    ++Baixados;
    Total += Pago(T);
    return true;
}

std::optional<TTituloAchado> TBaixaTitulos::Localizar(TKitTitulo& T, const QString& NossoNumero) {
    if (!TLeituraArqRetorno::NossoNumeroDeTitulo(NossoNumero)) return std::nullopt;
    qTitulo->Close();
    qTitulo->ParamByName(QStringLiteral("empresa")).SetAsString(FEmpresa);
    qTitulo->ParamByName(QStringLiteral("agente")).SetAsInteger(FAgente);
    qTitulo->ParamByName(QStringLiteral("nn")).SetAsString(NossoNumero);
    qTitulo->ParamByName(QStringLiteral("nz")).SetAsString(SemZeros(NossoNumero));
    qTitulo->Open();
    if (qTitulo->Eof()) return std::nullopt;
    const TTituloAchado achado{qTitulo->Fields()[0].AsInteger(), qTitulo->Fields()[1].AsString().trimmed()};
    const int nivel = qTitulo->Fields()[2].AsInteger();
    QStringList mesmoNumero;
    for (; !qTitulo->Eof() && qTitulo->Fields()[2].AsInteger() == nivel; qTitulo->Next())
        mesmoNumero << QString::fromUtf8("documento %1/%2 (título %3)")
                           .arg(qTitulo->Fields()[3].AsString().trimmed(), qTitulo->Fields()[4].AsString().trimmed())
                           .arg(qTitulo->Fields()[0].AsInteger());
    // Refused whole: a file read is never read again, and the user reads
    // this one once the titles' numbers are mended.
    if (mesmoNumero.size() > 1)
        throw uTypes::EValidationError(
            QString::fromUtf8("Linha %1 do arquivo de retorno %2: o nosso número %3 é de mais de um título "
                              "deste agente de cobrança (%4). Nenhum título foi baixado; corrija o nosso número "
                              "dos títulos e leia o arquivo de novo.")
                .arg(T.LinhaRetorno)
                .arg(FArquivo.Nome(), NossoNumero, mesmoNumero.join(QStringLiteral(", "))));
    return achado;
}

bool TBaixaTitulos::JaBaixadoPorOutroArquivo(int Titulo, int Ocorrencia, const QString& NossoNumero) {
    qJaLido->Close();
    qJaLido->ParamByName(QStringLiteral("empresa")).SetAsString(FEmpresa);
    qJaLido->ParamByName(QStringLiteral("titulo")).SetAsInteger(Titulo);
    qJaLido->ParamByName(QStringLiteral("ocorrencia")).SetAsInteger(Ocorrencia);
    qJaLido->Open();
    if (qJaLido->Eof()) return false;
    qLidoEm->Close();
    qLidoEm->ParamByName(QStringLiteral("id")).SetAsInteger(qJaLido->Fields()[0].AsInteger());
    qLidoEm->Open();
    FLog(QString::fromUtf8("Arquivo de retorno já processado em %1 para este título; não foi baixado de "
                           "novo. Nosso número: %2")
             .arg(DataHora(qLidoEm->Fields()[0]), NossoNumero));
    return true;
}

const TClienteRetorno& TBaixaTitulos::Cliente(int Codigo) {
    auto lido = clientesLidos.constFind(Codigo);
    if (lido == clientesLidos.cend()) {
        if (!clientes.FindByKey(Codigo))
            throw uTypes::ERecNotFoundError(
                Format(QString::fromUtf8("Cliente não foi localizado. Verifique e tente novamente: (Cód. "
                                         "Cliente: %d)"),
                       {Codigo}));
        QVariant contaCliente;
        clientes.GetContaID(contaCliente);
        lido = clientesLidos.insert(
            Codigo, {clientes.GetDataSet().FieldByName(QStringLiteral("ANOME")).AsString().trimmed(), contaCliente});
    }
    return *lido;
}

// The customer's account debited with the principal, the company account
// credited with it and with the interest, debited with discount, abatement
// and fee; the title settled and the occurrence logged.
void TBaixaTitulos::Lancar(TKitTitulo& T, int Titulo, const QString& NossoNumero) {
    const Currency pago = Pago(T);
    const int ocorrencia = int(T.OcorrenciaOriginal.Tipo);
    titulos.FindByKey(Titulo);
    TDataSet& d = titulos.GetDataSet();
    const auto campo = [&d](const char* Nome) -> TField& { return d.FieldByName(QLatin1String(Nome)); };
    const QString doc = campo("DOCUMENTO").AsString().trimmed();
    const QString parc = campo("DESDOBRAMENTO").AsString().trimmed();
    const int cliente = campo("CLIENTE_ID").AsInteger();
    const QVariant obs = campo("OBSERVACAO").Value();
    const bool enviar = campo("LENVIARCONTA").AsString() != QLatin1String("F");
    const TDateTime data = T.DataOcorrencia;
    const Currency juros = T.ValorMoraJuros;
    const Currency desconto = T.ValorDesconto, abatimento = T.ValorAbatimento;
    const Currency tarifa = T.ValorDespesaCobranca;
    // What the payer paid holds the interest and takes off discount and
    // abatement: the title's principal is what is left of it.
    const Currency principal = pago - juros + desconto + abatimento;

    const TClienteRetorno& lido = Cliente(cliente);
    if (lido.Conta.isNull() || !contasCliente.FindByKey(lido.Conta))
        throw uTypes::ERecNotFoundError(
            Format(QString::fromUtf8("A conta do cliente não foi localizada. Verifique e tente novamente: "
                                     "(Cód. Cliente: %d)"),
                   {cliente}));
    contasCliente.Debitar(TextoMovimento(QStringLiteral("RC DOC ") + doc, doc, obs, enviar, obsParaContas), FUsuario,
                          principal, data, QVariant(), QVariant());
    const QString textoEmpresa = TextoMovimento(QStringLiteral("RC ") + doc, doc, obs, enviar, obsParaContas);
    FContas.Creditar(textoEmpresa, FUsuario, principal, data, QVariant(), campo("CATEGORIA_ID").Value());
    if (juros.ToDouble() > Limiar)
        FContas.Creditar(QString::fromUtf8("JRS/MLT DOC Nº") + doc, FUsuario, juros, data, QVariant(), QVariant());
    if (desconto.ToDouble() > Limiar)
        FContas.Debitar(QString::fromUtf8("DESC DOC Nº") + doc, FUsuario, desconto, data, QVariant(), QVariant());
    if (abatimento.ToDouble() > Limiar)
        FContas.Debitar(QString::fromUtf8("ABAT DOC Nº") + doc, FUsuario, abatimento, data, QVariant(), QVariant());
    if (tarifa.ToDouble() > Limiar)
        FContas.Debitar(QString::fromUtf8("TARIFA DOC Nº") + doc, FUsuario, tarifa, data, QVariant(), QVariant());

    titulos.Edit();
    titulos.SetValorPago(pago);
    titulos.SetDataPgto(QVariant::fromValue(data));
    titulos.SetContaID(FConta);
    titulos.SetObservacao(textoEmpresa);
    titulos.SetSituacao(QString());
    titulos.SetStatus(QStringLiteral("B"));
    titulos.SetDesconto(desconto);
    titulos.SetObsAdicional(QString());
    titulos.SetLancAutom(QStringLiteral("T"));
    titulos.SetDataHoraAtual(Now());
    titulos.Post();

    insTitulo->ParamByName(QStringLiteral("arquivo")).SetAsInteger(FArquivoId);
    insTitulo->ParamByName(QStringLiteral("empresa")).SetAsString(FEmpresa);
    insTitulo->ParamByName(QStringLiteral("titulo")).SetAsInteger(Titulo);
    insTitulo->ParamByName(QStringLiteral("ocorrencia")).SetAsInteger(ocorrencia);
    insTitulo->ParamByName(QStringLiteral("nn")).SetAsString(NossoNumero);
    insTitulo->ParamByName(QStringLiteral("pago")).SetAsCurrency(pago);
    insTitulo->ParamByName(QStringLiteral("data")).SetAsDateTime(DateOf(data));
    insTitulo->ExecSQL();

    if (!logTitulos) logTitulos.emplace(*FCtx.Transaction, 7);
    logTitulos->Gravar(
        Format(QString::fromUtf8("Título CR Baixado (Opc. Leit. Arq. Retorno): N° Doc: %s/%s Cliente: %.5d-%s  "
                                 "Valor: R$ %s de R$ %s"),
               {doc, parc, cliente, lido.Nome, Dinheiro2(pago), Dinheiro2(T.ValorDocumento())}));
}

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

// The titles keep their own number as an integer: one of other characters
// or beyond it is no title's, and the engine would fail on it rather than
// find nothing.
bool TLeituraArqRetorno::NossoNumeroDeTitulo(const QString& NossoNumero) {
    bool cabe = false;
    const qlonglong numero = NossoNumero.toLongLong(&cabe);
    return cabe && numero >= 0 && numero <= std::numeric_limits<qint32>::max() &&
           !NossoNumero.contains(QRegularExpression(QStringLiteral("\\D")));
}

int TLeituraArqRetorno::Ler(const QString& Arquivo, int Conta) {
    // The menu asks it too, but an import or a second caller comes here straight.
    ExigirDireitoNomeado(QStringLiteral("LEITURA_ARQ_RET"), &TPermissoes::PodeAcessar);
    const auto log = [this](const QString& Linha) { Log(Linha); };
    const TArquivoRetorno arquivo = LerArquivo(Arquivo, log);
    const QString empresa = CodigoEmpresaAtual();
    const int usuario = UsuarioLogado ? UsuarioLogado->GetCodigo().toInt() : 0;

    IConnectionSessionPtr sessao = Connection->NovaSessao();
    sessao->StartTransaction();
    int baixados = 0;
    try {
        const TDBContext ctx = sessao->Contexto();
        RecusarSeJaLido(ctx, empresa, arquivo);
        TKitBoleto kit;
        LerTitulos(kit, arquivo, log);
        const QString banco = CodigoBanco(arquivo.Bytes);
        RecusarPagamentoSemData(kit, arquivo);
        RecusarOutroBeneficiario(kit.Cedente());
        const int agente = AgenteDoArquivo(ctx, empresa, banco, kit.Cedente(), arquivo);
        TContas contas(nullptr, ctx);
        contas.Direito = QStringLiteral("LEITURA_ARQ_RET");
        AbrirContaEmpresa(contas, Conta, ctx, empresa);
        const int arquivoId =
            RegistrarArquivo(ctx, empresa, arquivo, banco, agente, Conta, usuario, kit.ListadeBoletos().Count());
        TBaixaTitulos baixa(ctx, empresa, agente, Conta, usuario, arquivoId, arquivo, contas, log);
        for (int i = 0; i < kit.ListadeBoletos().Count(); ++i) baixa.Baixar(kit.ListadeBoletos()[i]);
        FecharArquivo(ctx, arquivoId, baixa.Baixados, baixa.Total);
        baixados = baixa.Baixados;
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
    Log(QStringLiteral("Arquivo lido com sucesso"));
    return baixados;
}
