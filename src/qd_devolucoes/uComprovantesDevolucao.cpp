#include "uComprovantesDevolucao.h"

#include <Cp1252.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConfigImpressoras.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <MessageHook.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreSistema.h>
#include <uAppCoreString.h>
#include <uEscPosParser.h>
#include <uEscPosPdfDevice.h>
#include <uPosPrinter.h>
#include <ztFunc.h>

#include <Classes.h>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QStandardPaths>

#include <cmath>

namespace uComprovantesDevolucao_impl {

const QString Regua = QStringLiteral("<ae>") + QString(55, u'-');
const QString DataHora = QStringLiteral("dd/mm/yyyy hh:nn:ss");

QJsonValue Valor(const QJsonObject& Dados, const QString& Caminho) {
    const QStringList partes = Caminho.split(u'.');
    QJsonValue v = Dados;
    for (const QString& p : partes) {
        if (!v.isObject()) return {};
        v = v.toObject().value(p);
    }
    return v;
}

QString TextoDe(const QJsonValue& V) {
    if (V.isString()) return V.toString();
    if (V.isDouble()) return QString::number(V.toDouble(), 'f', -1);
    return {};
}

IConsultaPtr Abrir(TDBContext Ctx, const QString& Sql, const QVariantMap& Params) {
    IConsultaPtr q = NovaConsultaNoContexto(Ctx);
    q->GetSQL().SetText(Sql);
    for (auto it = Params.cbegin(); it != Params.cend(); ++it) q->ParamByName(it.key()).SetValue(it.value());
    q->Open();
    return q;
}

QString Campo(IConsulta& Q, const char* Nome) { return Q.FieldByName(QLatin1String(Nome)).AsString().trimmed(); }
double NumeroCampo(IConsulta& Q, const char* Nome) {
    TField& f = Q.FieldByName(QLatin1String(Nome));
    return f.IsNull() ? 0.0 : f.AsFloat();
}
int InteiroCampo(IConsulta& Q, const char* Nome) {
    TField& f = Q.FieldByName(QLatin1String(Nome));
    return f.IsNull() ? 0 : f.AsInteger();
}

// A loopback relay is reached without any route out of the computer.
bool HostLocal(const QString& Host) {
    const QString h = Host.trimmed();
    return h.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 || h.startsWith(QStringLiteral("127.")) ||
           h == QStringLiteral("::1");
}

}  // namespace uComprovantesDevolucao_impl

namespace comprovante_impl = uComprovantesDevolucao_impl;


// ---- Vouchers --------------------------------------------------------------

TCustomComprovante::TCustomComprovante(QJsonObject Dados, IConfigurationPtr Config) : FDados(std::move(Dados)) {
    FConfig = std::make_shared<TConfiguration>();
    FConfig->SetBoolean(QStringLiteral("impressao_comprovante.ativar_guilhotina"), false);
    FConfig->SetInteger(QStringLiteral("impressao_comprovante.qtde_linhas_avancar"), 5);
    if (!Config) Config = TImpressoraCaixaConfig(GetLocalConfig()).CriarConfiguracaoDispositivo();
    if (Config) FConfig->Merge(*Config);
}

QString TCustomComprovante::Texto(const QString& Caminho) const { return comprovante_impl::TextoDe(comprovante_impl::Valor(FDados, Caminho)); }

qint64 TCustomComprovante::Inteiro(const QString& Caminho) const {
    const QJsonValue v = comprovante_impl::Valor(FDados, Caminho);
    if (v.isString()) return v.toString().trimmed().toLongLong();
    return qRound64(v.toDouble());
}

double TCustomComprovante::Numero(const QString& Caminho) const {
    const QJsonValue v = comprovante_impl::Valor(FDados, Caminho);
    return v.isString() ? StrToFloatDef(v.toString(), 0) : v.toDouble();
}

bool TCustomComprovante::Logico(const QString& Caminho) const { return comprovante_impl::Valor(FDados, Caminho).toBool(); }

void TCustomComprovante::Cabecalho(QStringList& L) const {
    L << Format(QStringLiteral("<fa><ac><n>%s</n>"), {Texto(QStringLiteral("empresa.fantasia"))})
      << Format(QStringLiteral("<fb>%s"), {Texto(QStringLiteral("empresa.nome"))})
      << Format(QStringLiteral("%s, %d"),
                {Texto(QStringLiteral("empresa.endereco")), Inteiro(QStringLiteral("empresa.numero"))})
      << Format(QStringLiteral("%s, %s-%s"), {Texto(QStringLiteral("empresa.bairro")),
                                              Texto(QStringLiteral("empresa.cidade")),
                                              Texto(QStringLiteral("empresa.uf"))});
}

void TCustomComprovante::Finalizar(QStringList& L) const {
    const int avancar = FConfig->ReadInteger(QStringLiteral("impressao_comprovante.qtde_linhas_avancar"), 5);
    for (int i = 0; i < avancar; ++i) L << QString();
    if (FConfig->GetBooleanDef(QStringLiteral("impressao_comprovante.ativar_guilhotina"), false))
        L << QStringLiteral("<gui>");
}

QString FormatarDocumentoComprovante(const QString& CpfCnpj, bool Mascarar) {
    const QString doc = CpfCnpj.trimmed();
    if (doc.length() == 11) {
        const QString f = AplicarMascara(QStringLiteral("999.999.999-99"), doc);
        return Mascarar ? f.left(3) + QStringLiteral(".***.***-") + f.mid(12, 2) : f;
    }
    if (doc.length() == 14) {
        const QString f = AplicarMascara(QStringLiteral("99.999.999/9999-99"), doc);
        return Mascarar ? f.left(2) + QStringLiteral(".***.***/") + f.mid(11, 7) : f;
    }
    return QStringLiteral("Não Informado");
}

void TComprovanteCreditoPorDevolucao::GerarTexto(QString& Saida) {
    QStringList L;
    Cabecalho(L);
    const QString im = Texto(QStringLiteral("empresa.im"));
    L << Format(QStringLiteral("CNPJ: %s IE: %s %s"),
                {Texto(QStringLiteral("empresa.cnpj")), Texto(QStringLiteral("empresa.ie")),
                 im.trimmed().isEmpty() ? QString() : QStringLiteral("IM: ") + im})
      << comprovante_impl::Regua << QStringLiteral("<fa><ac><n>COMPROVANTE DE DEVOLUCAO/CREDITO</n><fb>") << comprovante_impl::Regua
      << QStringLiteral("<n>IDENTIFICACAO DO CLIENTE</n>")
      << Format(QStringLiteral("Nome: %.6d - %s"),
                {Inteiro(QStringLiteral("cliente.codigo")), Texto(QStringLiteral("cliente.nome"))})
      << QStringLiteral("CPF/CNPJ: ") + FormatarDocumentoComprovante(Texto(QStringLiteral("cliente.cpf_cnpj")),
                                                                      Logico(QStringLiteral("config.mascarar_cpf_cnpj")))
      << comprovante_impl::Regua << QStringLiteral("<n>DETALHAMENTO CREDITO</n>") << comprovante_impl::Regua
      << Format(QStringLiteral("Número   : %.9d"), {Inteiro(QStringLiteral("credito.numero"))})
      << Format(QStringLiteral("Valor    : %-12.2n"), {Numero(QStringLiteral("credito.valor"))});
    if (Logico(QStringLiteral("config.imprimir_saldo")))
        L << Format(QStringLiteral("Saldo    : %-12.2n"), {Numero(QStringLiteral("credito.saldo"))});
    L << comprovante_impl::Regua << QStringLiteral("<n>DETALHAMENTO DEVOLUCAO</n>") << comprovante_impl::Regua
      << Format(QStringLiteral("Número   : %.9d"), {Inteiro(QStringLiteral("devolucao.numero"))})
      << QStringLiteral("Data     : ") +
             FormatDateTime(comprovante_impl::DataHora, TDateTime(Numero(QStringLiteral("devolucao.dh_emissao"))))
      << Format(QStringLiteral("Valor    : %-12.2n"), {Numero(QStringLiteral("devolucao.valor"))}) << comprovante_impl::Regua
      << QStringLiteral("<n>ITENS DEVOLVIDOS</n>") << comprovante_impl::Regua
      << QStringLiteral("<ae><n>* |COD |DESC    |QTD | UN | VR UNIT | VR DESC | VR ITEM</n>") << comprovante_impl::Regua;

    const QJsonArray itens = FDados.value(QStringLiteral("itens")).toArray();
    for (int i = 0; i < itens.size(); ++i) {
        const QJsonObject item = itens[i].toObject();
        const auto texto = [&item](const char* k) { return comprovante_impl::TextoDe(item.value(QLatin1String(k))); };
        const auto numero = [&item](const char* k) { return item.value(QLatin1String(k)).toDouble(); };
        const QString descricao = texto("codigo").trimmed() + u' ' + texto("descricao").trimmed();
        // The first line carries the number; at most three more carry the
        // rest, and what is beyond them is not printed.
        L << Format(QStringLiteral("%-3s %-52.52s"), {FormatFloat(QStringLiteral("000"), i + 1), descricao});
        for (int inicio = 52, n = 0; inicio < descricao.length() && n < 3; inicio += 56, ++n)
            L << Format(QStringLiteral("%-56.56s"), {descricao.mid(inicio, 56)});
        L << Format(QStringLiteral("%-14.14s%8.3f %2.2s %9.2n %8.2n %10.2n"),
                    {QString(), numero("qtde"), texto("unidade").trimmed(), numero("vr_unit"), numero("vr_desc"),
                     numero("vr_total")});
    }
    const QString operador = Texto(QStringLiteral("operador.nome"));
    L << comprovante_impl::Regua << QStringLiteral("<ac>") + Texto(QStringLiteral("md5")) << comprovante_impl::Regua << QString() << QString()
      << QString() << QString() << QStringLiteral("Ass Cliente   : ____________________________________")
      << Format(QStringLiteral("%-15.15s%s"), {QString(), TString::Center(Texto(QStringLiteral("cliente.nome")), 36)})
      << QStringLiteral("<ae>") << QString() << QString() << QString()
      << QStringLiteral("Ass Operador  : ____________________________________")
      << Format(QStringLiteral("%-15.15s%s"), {QString(), TString::Center(operador, 36)}) << QStringLiteral("<ae>")
      << comprovante_impl::Regua << QStringLiteral("Operador(a): ") + operador;
    Finalizar(L);
    Saida = L.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void TComprovanteRessarcimento::GerarTexto(QString& Saida) {
    QStringList L;
    Cabecalho(L);
    const QString agora = FormatDateTime(comprovante_impl::DataHora, Now());
    const double valor = Numero(QStringLiteral("ressarcimento.valor"));
    const QString valorTexto = FormatFloat(QStringLiteral(",0.00"), valor);
    L << Format(QStringLiteral("CNPJ: %s IE: %s IM: %s"),
                {Texto(QStringLiteral("empresa.cnpj")), Texto(QStringLiteral("empresa.ie")),
                 Texto(QStringLiteral("empresa.im"))})
      << comprovante_impl::Regua
      << Format(QStringLiteral("<ae>%-31.31s CGO: %.6d RES: %.6d"),
                {agora, Inteiro(QStringLiteral("cgo")), Inteiro(QStringLiteral("numero"))})
      << comprovante_impl::Regua << QStringLiteral("<fa><ac><n>COMPROVANTE DE RESSARCIMENTO</n><fb>") << comprovante_impl::Regua
      << QStringLiteral("<n>IDENTIFICACAO DO CLIENTE</n>")
      << Format(QStringLiteral("Nome: %.5d - %s"),
                {Inteiro(QStringLiteral("recebedor.codigo")), Texto(QStringLiteral("recebedor.nome"))})
      << QStringLiteral("CPF/CNPJ: ") + FormatarDocumentoComprovante(Texto(QStringLiteral("recebedor.cpf_cnpj")), false)
      << comprovante_impl::Regua << QStringLiteral("<n>DETALHAMENTO DO RESSARCIMENTO</n>")
      << Format(QStringLiteral("No. Controle       : %.6d"), {Inteiro(QStringLiteral("ressarcimento.numero"))})
      << QStringLiteral("Data Lancamento    : ") +
             FormatDateTime(QStringLiteral("dd/mm/yyyy"), TDateTime(Numero(QStringLiteral("ressarcimento.dh_lanc"))))
      << QString() << Format(QStringLiteral("Valor Total     (=): %12.2n"), {valor}) << comprovante_impl::Regua
      << QStringLiteral("<n>DETALHAMENTO DO PAGAMENTO</n>")
      << Format(QStringLiteral("%-39.39s %15.15s"), {QStringLiteral("Forma de Pagamento"), QStringLiteral("Valor")})
      << Format(QStringLiteral("%-39.39s %15.15s"), {QStringLiteral("Dinheiro"), valorTexto})
      << Format(QStringLiteral("<n>%-39.39s %15.15s</n>"), {QStringLiteral("Total R$"), valorTexto}) << comprovante_impl::Regua
      << QString() << QString() << QString() << QString()
      << QStringLiteral("Ass Recebedor : ____________________________________") << QString() << comprovante_impl::Regua
      << Format(QStringLiteral("PDV: %.3d Sessao: %.6d"),
                {Inteiro(QStringLiteral("caixa.numero")), Inteiro(QStringLiteral("caixa.sessao"))})
      << QStringLiteral("Operador(a): ") + Texto(QStringLiteral("caixa.operador.nome"))
      << Format(QStringLiteral("%-20.20s %28.28s"), {agora, Texto(QStringLiteral("md5"))});
    Finalizar(L);
    Saida = L.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// ---- Printers --------------------------------------------------------------

bool TCustomImpressorComprovante::Imprimir(const QString& Texto) { return DoImprimir(Texto); }

bool TCustomImpressorComprovante::ComRepeticao(const QString& Tipo, const QString& Alvo,
                                               const std::function<void()>& Tentativa) {
    for (;;) {
        QString erro;
        try {
            Tentativa();
            return true;
        } catch (const Exception& e) {
            erro = e.Message();
        } catch (const std::exception& e) {
            erro = QString::fromLocal8Bit(e.what());
        }
        const QString pergunta = QStringLiteral("Ocorreu um erro imprimindo o comprovante em %1:%2\r\n").arg(Tipo, Alvo) +
                                 erro + QStringLiteral("\r\n\r\nDeseja tentar novamente?");
        if (Perguntar(OnPergunta, pergunta, QStringLiteral("Imprimir"), MB_YESNO | MB_ICONERROR) != IDYES)
            return false;
    }
}

bool TImpressorComprovanteTermico::DoImprimir(const QString& Texto) {
    if (Texto.trimmed().isEmpty()) return false;
    const int vias = FConfig->ReadInteger(QStringLiteral("impressao_comprovante.QtdeVias"), 1);
    const QString tipo = FConfig->GetString(QStringLiteral("device.type"));
    const QString alvo = FConfig->GetString(tipo == QLatin1String("SERIAL")    ? QStringLiteral("device.serial.port")
                                            : tipo == QLatin1String("SPOOLER") ? QStringLiteral("device.spooler.printer")
                                                                                : QStringLiteral("device.file.filename"));
    // A retry prints every copy again: the customer keeps one and the store
    // another, and a half-printed one cannot be told from a whole one.
    return ComRepeticao(tipo, alvo, [&] {
        for (int i = 0; i < vias; ++i) ImprimirTextoMarcado(*FConfig, Texto);
    });
}

bool TImpressorComprovantePdf::DoImprimir(const QString& Texto) {
    if (Texto.trimmed().isEmpty()) return false;
    return ComRepeticao(QStringLiteral("FILE"), QStringLiteral("Arquivo PDF"),
                        [&] { ImprimirTextoMarcadoEmPdf(Texto, FNomeArquivo); });
}

IConfigurationPtr ConfiguracaoComprovanteCredito() {
    return TImpressoraComprovanteCreditoConfig(GetLocalConfig()).CriarConfiguracaoDispositivo();
}

QString PastaComprovantes() {
    const QString pasta =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/extratos");
    if (!QDir().mkpath(pasta))
        throw EInOutError(QStringLiteral("Não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(pasta)));
    return pasta;
}

QString ArquivoComprovante(const QString& Prefixo, int Numero) {
    return PastaComprovantes() + u'/' + Prefixo + u'_' + QStringLiteral("%1").arg(Numero, 9, 10, QLatin1Char('0')) +
           QStringLiteral(".pdf");
}

// ---- The voucher of a saved return -------------------------------------------

QJsonObject uComprovantesDevolucao::DadosEmpresa(TDBContext Ctx) {
    IConsultaPtr emp = comprovante_impl::Abrir(Ctx,
                             QStringLiteral("select e.arazaosocial, e.anomefantasia, e.aendereco, e.nnumero, e.abairro, "
                                            "e.acidade, e.auf, e.acgc, e.acgf, e.im from cademp e "
                                            "where e.acodemp = :empresa"),
                             {{QStringLiteral("empresa"), CodigoEmpresaAtual()}});
    QJsonObject empresa;
    if (!emp->IsEmpty()) {
        empresa[QStringLiteral("nome")] = comprovante_impl::Campo(*emp, "arazaosocial");
        empresa[QStringLiteral("fantasia")] = comprovante_impl::Campo(*emp, "anomefantasia");
        empresa[QStringLiteral("endereco")] = comprovante_impl::Campo(*emp, "aendereco");
        empresa[QStringLiteral("numero")] = comprovante_impl::InteiroCampo(*emp, "nnumero");
        empresa[QStringLiteral("bairro")] = comprovante_impl::Campo(*emp, "abairro");
        empresa[QStringLiteral("cidade")] = comprovante_impl::Campo(*emp, "acidade");
        empresa[QStringLiteral("uf")] = comprovante_impl::Campo(*emp, "auf");
        empresa[QStringLiteral("cnpj")] = comprovante_impl::Campo(*emp, "acgc");
        empresa[QStringLiteral("ie")] = comprovante_impl::Campo(*emp, "acgf");
        empresa[QStringLiteral("im")] = comprovante_impl::Campo(*emp, "im");
    }
    return empresa;
}

QJsonObject uComprovantesDevolucao::DadosCreditoPorDevolucao(TDBContext Ctx, int DevolucaoId, bool ImprimirSaldo,
                                                             bool MascararCpfCnpj) {
    QJsonObject dados;
    dados[QStringLiteral("empresa")] = DadosEmpresa(Ctx);
    dados[QStringLiteral("id")] = DevolucaoId;

    // A return without credit still has its voucher: the credit's keys are
    // then 0 and the document empty.
    IConsultaPtr d = comprovante_impl::Abrir(
        Ctx,
        QStringLiteral("select d.id, d.numero num_devolucao, d.dh_emissao dh_emissao_devolucao, d.md5, d.valor "
                       "vr_devolucao, d.cliente_id, cli.anome, c.cpf_cnpj, cl.id num_credito, cl.valor vr_credito, "
                       "c.vr_saldo, a.mon_username nome_operador from devolucoes d left join creditos_lanc cl on "
                       "(d.id = cl.devolucao_id) left join creditos c on (cl.credito_id = c.id) left join "
                       "mon_attachments a on (d.attachment_id = a.mon_attachment_id) inner join cliente cli on "
                       "(d.cliente_id = cli.acodcliente) where d.id = :id and d.acodempresa = :empresa"),
        {{QStringLiteral("id"), DevolucaoId}, {QStringLiteral("empresa"), CodigoEmpresaAtual()}});
    const bool achou = !d->IsEmpty();
    const auto texto = [&](const char* c) { return achou ? comprovante_impl::Campo(*d, c) : QString(); };
    const auto numero = [&](const char* c) { return achou ? comprovante_impl::NumeroCampo(*d, c) : 0.0; };
    const auto inteiro = [&](const char* c) { return achou ? comprovante_impl::InteiroCampo(*d, c) : 0; };
    dados[QStringLiteral("credito")] = QJsonObject{{QStringLiteral("numero"), inteiro("num_credito")},
                                                   {QStringLiteral("valor"), numero("vr_credito")},
                                                   {QStringLiteral("saldo"), numero("vr_saldo")}};
    dados[QStringLiteral("operador")] = QJsonObject{{QStringLiteral("nome"), texto("nome_operador")}};
    dados[QStringLiteral("cliente")] = QJsonObject{{QStringLiteral("codigo"), inteiro("cliente_id")},
                                                   {QStringLiteral("nome"), texto("anome")},
                                                   {QStringLiteral("cpf_cnpj"), texto("cpf_cnpj")}};
    dados[QStringLiteral("devolucao")] =
        QJsonObject{{QStringLiteral("numero"), inteiro("num_devolucao")},
                    {QStringLiteral("dh_emissao"),
                     achou && !d->FieldByName(QStringLiteral("dh_emissao_devolucao")).IsNull()
                         ? d->FieldByName(QStringLiteral("dh_emissao_devolucao")).AsDateTime().Value()
                         : 0.0},
                    {QStringLiteral("valor"), numero("vr_devolucao")}};
    dados[QStringLiteral("md5")] = texto("md5");
    dados[QStringLiteral("config")] = QJsonObject{{QStringLiteral("imprimir_saldo"), ImprimirSaldo},
                                                  {QStringLiteral("mascarar_cpf_cnpj"), MascararCpfCnpj}};

    // The line's discount and total as the return's screen shows them, to
    // the centavo, from the price, quantity and discount rate it stored.
    IConsultaPtr itens = comprovante_impl::Abrir(
        Ctx,
        QStringLiteral("select di.acodproduto, p.adescricao, p.aunidade, di.nqtde, di.npreco, "
                       "cast(di.nqtde * di.npreco * coalesce(di.npercdesc, 0) / 100 as numeric(18,2)) nvalordesc, "
                       "cast(di.nqtde * di.npreco as numeric(18,2)) - cast(di.nqtde * di.npreco * "
                       "coalesce(di.npercdesc, 0) / 100 as numeric(18,2)) nsubtotal from devolucoes_items di "
                       "inner join devolucoes d on (d.id = di.devolucao_id) inner join produtos p on "
                       "(di.acodproduto = p.acodproduto and p.acodempresa = d.acodempresa) "
                       "where di.devolucao_id = :id order by di.id"),
        {{QStringLiteral("id"), DevolucaoId}});
    QJsonArray linhas;
    for (; !itens->Eof(); itens->Next())
        linhas.append(QJsonObject{{QStringLiteral("codigo"), comprovante_impl::Campo(*itens, "acodproduto")},
                                  {QStringLiteral("descricao"), comprovante_impl::Campo(*itens, "adescricao")},
                                  {QStringLiteral("unidade"), comprovante_impl::Campo(*itens, "aunidade")},
                                  {QStringLiteral("qtde"), comprovante_impl::NumeroCampo(*itens, "nqtde")},
                                  {QStringLiteral("vr_unit"), comprovante_impl::NumeroCampo(*itens, "npreco")},
                                  {QStringLiteral("vr_desc"), comprovante_impl::NumeroCampo(*itens, "nvalordesc")},
                                  {QStringLiteral("vr_total"), comprovante_impl::NumeroCampo(*itens, "nsubtotal")}});
    dados[QStringLiteral("itens")] = linhas;
    return dados;
}

void uComprovantesDevolucao::GravarComprovante(int DevolucaoId, const QString& Texto) {
    IConnectionSessionPtr sessao =
        Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    sessao->StartTransaction();
    try {
        for (const char* sql : {"update creditos_lanc set comprovante = :comprovante where devolucao_id = :id",
                                "update devolucoes set comprovante = :comprovante where id = :id"}) {
            IConsultaPtr q = NovaConsultaNoContexto(sessao->Contexto());
            q->GetSQL().SetText(QLatin1String(sql));
            q->ParamByName(QStringLiteral("comprovante")).SetAsString(Texto);
            q->ParamByName(QStringLiteral("id")).SetAsInteger(DevolucaoId);
            q->Execute();
        }
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
}

QString uComprovantesDevolucao::CorpoEmailComprovante(int NumeroDevolucao, const QString& RazaoSocial,
                                                      const QString& EmailEmpresa) {
    const QString numero = QStringLiteral("%1").arg(NumeroDevolucao, 9, 10, QLatin1Char('0'));
    return QStringLiteral(
               "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
               "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
               "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta http-equiv=\"Content-Type\" "
               "content=\"text/html; charset=utf-8\" /></head>\r\n"
               "<body style=\"font-family: Verdana; font-size: small\">\r\n"
               "<table width=\"100%\" border=\"0\">\r\n"
               "<tr><th width=\"10%\" height=\"51\"></th><th width=\"80%\" bgcolor=\"#990000\"></th>"
               "<th width=\"10%\"></th></tr>\r\n"
               "<tr><td></td><td style=\"font-family: Verdana; font-size: small\">Depto Financeiro, <br /><br />"
               "Em anexo segue arquivo PDF referente ao comprovante de crédito No.: "
               "<strong style=\"color: #C33\">%1</strong>.<br /><br /><br />"
               "Anteciosamente, %2<br /><br />"
               "<span style=\"font-size: x-small\">Não responda este email. É um email automático. Para entrar "
               "em contato, envie um email para %3</span></td><td></td></tr>\r\n"
               "</table>\r\n</body>\r\n</html>\r\n")
        .arg(numero, RazaoSocial.toHtmlEscaped(), EmailEmpresa.toHtmlEscaped());
}

bool uComprovantesDevolucao::EnviarComprovantePorEmail(int NumeroDevolucao, const QString& Destinatario,
                                                       const QString& ArquivoPdf) {
    TEmailAccount& conta = Config->GetContaEmailGeral();
    TSMTPData dados = conta.DadosSMTP(QString());
    dados.NomeRemetente.clear();
    if (Destinatario.trimmed().isEmpty() || dados.Host.trimmed().isEmpty()) return false;
    try {
        if (!comprovante_impl::HostLocal(dados.Host) && !ConectadoInternet())
            throw Exception(QStringLiteral("Não conectado à internet"));
        IConsultaPtr empresa =
            comprovante_impl::Abrir(TDBContext::Compartilhado(),
                  QStringLiteral("select arazaosocial, aemail from cademp where acodemp = :empresa"),
                  {{QStringLiteral("empresa"), CodigoEmpresaAtual()}});
        QStringList anexos;
        if (QFileInfo::exists(ArquivoPdf)) anexos << ArquivoPdf;
        EnviarEmail(dados, Destinatario.trimmed(),
                    QStringLiteral("Comprovante de Crédito No.: %1").arg(NumeroDevolucao, 9, 10, QLatin1Char('0')),
                    false, &anexos, CorpoEmailComprovante(NumeroDevolucao, comprovante_impl::Campo(*empresa, "arazaosocial"), comprovante_impl::Campo(*empresa, "aemail")));
    } catch (const Exception& e) {
        throw ESendMailException(
            QStringLiteral("Ocorreu um erro ao tentar enviar o comprovante por E-Mail.\r\nErro: %1").arg(e.Message()));
    }
    return true;
}

QString uComprovantesDevolucao::EmailClienteDevolucao(int DevolucaoId) {
    IConsultaPtr q = comprovante_impl::Abrir(
        TDBContext::Compartilhado(),
        QStringLiteral("select c.aemail from devolucoes d inner join cliente c on (c.acodcliente = d.cliente_id) "
                       "where d.id = :id and d.acodempresa = :empresa"),
        {{QStringLiteral("id"), DevolucaoId}, {QStringLiteral("empresa"), CodigoEmpresaAtual()}});
    return q->IsEmpty() ? QString() : comprovante_impl::Campo(*q, "aemail");
}

TComprovanteEmitido uComprovantesDevolucao::EmitirComprovanteCreditoDevolucao(int DevolucaoId,
                                                                             const TDestinoComprovante& Destino,
                                                                             bool ImprimirSaldo, bool MascararCpfCnpj,
                                                                             const TPergunta& OnPergunta) {
    TComprovanteEmitido r;
    const QJsonObject dados =
        DadosCreditoPorDevolucao(TDBContext::Compartilhado(), DevolucaoId, ImprimirSaldo, MascararCpfCnpj);
    const IConfigurationPtr config = ConfiguracaoComprovanteCredito();
    TComprovanteCreditoPorDevolucao(dados, config).GerarTexto(r.Texto);
    GravarComprovante(DevolucaoId, r.Texto);

    if (Destino.Termica) {
        TImpressorComprovanteTermico termica(config);
        termica.OnPergunta = OnPergunta;
        termica.Imprimir(r.Texto);
    }
    const int numero = dados.value(QStringLiteral("devolucao")).toObject().value(QStringLiteral("numero")).toInt();
    if (Destino.Pdf || Destino.EnviarEmail) {
        const QString arquivo = ArquivoComprovante(QStringLiteral("devolucao"), numero);
        TImpressorComprovantePdf pdf(config, arquivo);
        pdf.OnPergunta = OnPergunta;
        if (pdf.Imprimir(r.Texto)) r.ArquivoPdf = arquivo;
        // A PDF that failed still lets the e-mail go with whatever exists.
        if (Destino.EnviarEmail && !Destino.Email.trimmed().isEmpty())
            r.EmailEnviado = EnviarComprovantePorEmail(numero, Destino.Email, arquivo);
    }
    return r;
}
