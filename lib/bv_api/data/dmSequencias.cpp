#include "dmSequencias.h"

#include "dmConnection.h"
#include "dmConsulta.h"

#include <uAppCore.h>

#include <QRegularExpression>

TSequenciasFontes SequenciasFontes;

namespace dmSequencias_impl {

constexpr auto kFalhaGerar = "Falha ao gerar número da nota";

// Counter and table names reach the statement text; only plain names may.
QString Identificador(const QString& Nome) {
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    if (!valido.match(Nome).hasMatch())
        throw EInvalidArgument(QStringLiteral("TSequencias: not a plain SQL identifier: \"%1\"").arg(Nome));
    return Nome;
}

IConsultaPtr NovaConsulta(TIBDatabase& Database, TIBTransaction& Transaction) {
    auto fabrica = std::dynamic_pointer_cast<IConsultaFactoryIBX>(ConsultaFactory);
    if (!fabrica) throw EOperacaoInvalida(QStringLiteral("TSequencias: no query factory registered"));
    return fabrica->NovaConsultaNaTransacao(Database, Transaction);
}

QString EmpresaAtual() {
    if (!SequenciasFontes.EmpresaAtual)
        throw EOperacaoInvalida(QStringLiteral("TSequencias: the current company is not known"));
    return SequenciasFontes.EmpresaAtual();
}

int Ambiente(const std::function<int()>& Fonte, const char* Nome) {
    if (!Fonte)
        throw EOperacaoInvalida(
            QStringLiteral("TSequencias: the %1 environment is not known").arg(QLatin1String(Nome)));
    return Fonte();
}

QString EmpresaOuPrimeira(const QVariant& Empresa) {
    const QString texto = Empresa.isNull() ? QString() : Empresa.toString();
    return texto.isEmpty() ? QStringLiteral("1") : texto;
}

QString ModeloNaoImplementado(const char* Formato, const QString& Modelo) {
    bool ok = false;
    const int codigo = Modelo.toInt(&ok);
    QString msg = QString::fromUtf8(Formato);
    return msg.replace(QStringLiteral("%.2d"), ok ? QString::asprintf("%.2d", codigo) : Modelo);
}

// The four statements shared by the NF-e, NFC-e and MDF-e counters.
struct TTabelaDoc {
    const char* Tabela;
    const char* Coluna;
    const char* FalhaDefinir;
};
const TTabelaDoc kNFe{"ultimos_numeros_nfe", "num_nota", "Falha ao atualizar o número do NF-e"};
const TTabelaDoc kNFCe{"ultimos_numeros_nfce", "num_nota", "Falha ao atualizar o número da nota"};
const TTabelaDoc kMDFe{"ultimos_numeros_mdfe", "num_doc", "Falha ao atualizar o número do MDF-e"};

void ChaveDoc(IConsulta& Q, int Serie, int Ambiente) {
    Q.ParamByName(QStringLiteral("ambiente")).SetAsInteger(Ambiente);
    Q.ParamByName(QStringLiteral("num_serie")).SetAsInteger(Serie);
}

bool ExisteDoc(IConsulta& Q, const TTabelaDoc& T, int Serie, int Ambiente) {
    Q.GetSQL().SetText(QStringLiteral("select count(*) from %1 where ambiente = :ambiente and num_serie = :num_serie")
                           .arg(QLatin1String(T.Tabela)));
    ChaveDoc(Q, Serie, Ambiente);
    Q.Open();
    const bool existe = Q.Fields()[0].AsInteger() > 0;
    Q.Close();
    return existe;
}

void InserirDoc(IConsulta& Q, const TTabelaDoc& T, int Serie, int Ambiente, int Numero) {
    Q.GetSQL().SetText(QStringLiteral("insert into %1 \r\n(ambiente, num_serie, %2)\r\nvalues \r\n(:ambiente, "
                                      ":num_serie, :%2)")
                           .arg(QLatin1String(T.Tabela), QLatin1String(T.Coluna)));
    ChaveDoc(Q, Serie, Ambiente);
    Q.ParamByName(QLatin1String(T.Coluna)).SetAsInteger(Numero);
    Q.Execute();
}

int ProximoDoc(TIBDatabase& Db, TIBTransaction& Tr, const TTabelaDoc& T, int Serie, int Ambiente, int Incremento) {
    auto q = NovaConsulta(Db, Tr);
    if (!ExisteDoc(*q, T, Serie, Ambiente)) InserirDoc(*q, T, Serie, Ambiente, 0);
    const QString tabela = QLatin1String(T.Tabela);
    const QString coluna = QLatin1String(T.Coluna);
    if (Incremento > 0) {
        q->GetSQL().SetText(QStringLiteral("update %1 set %2 = %2 + :incremento where ambiente = :ambiente and "
                                           "num_serie = :num_serie")
                                .arg(tabela, coluna));
        q->ParamByName(QStringLiteral("incremento")).SetAsInteger(Incremento);
        ChaveDoc(*q, Serie, Ambiente);
        q->Execute();
        if (q->RowsAffected() == 0) throw Exception(QString::fromUtf8(kFalhaGerar));
    }
    q->GetSQL().SetText(
        QStringLiteral("select %2 from %1 where ambiente = :ambiente and num_serie = :num_serie").arg(tabela, coluna));
    ChaveDoc(*q, Serie, Ambiente);
    q->Open();
    const int valor = q->FieldByName(coluna).AsInteger();
    q->Close();
    return valor;
}

void DefinirDoc(TIBDatabase& Db, TIBTransaction& Tr, const TTabelaDoc& T, int Serie, int Ambiente, int Numero) {
    auto q = NovaConsulta(Db, Tr);
    if (!ExisteDoc(*q, T, Serie, Ambiente)) {
        InserirDoc(*q, T, Serie, Ambiente, Numero);
        return;
    }
    const QString coluna = QLatin1String(T.Coluna);
    q->GetSQL().SetText(QStringLiteral("update %1 set %2 = :%2 where ambiente = :ambiente and num_serie = :num_serie")
                            .arg(QLatin1String(T.Tabela), coluna));
    q->ParamByName(coluna).SetAsInteger(Numero);
    ChaveDoc(*q, Serie, Ambiente);
    q->Execute();
    if (q->RowsAffected() == 0) throw Exception(QString::fromUtf8(T.FalhaDefinir));
}

struct TLote {
    const char* Nome;
    const char* Falha;
};
const TLote kLoteNFe{"ult_num_lote_nfe", "Falha ao gerar número do lote da NF-e"};
const TLote kLoteNFCe{"ult_num_lote_nfce", "Falha ao gerar número do lote da NFC-e"};
const TLote kLoteMDFe{"ult_num_lote_mdfe", "Falha ao gerar número do lote da MDF-e"};

}  // namespace dmSequencias_impl

using namespace dmSequencias_impl;

std::shared_ptr<TSequencias> TSequencias::Create() {
    const TDBContext ctx = TDBContext::Compartilhado();
    return std::make_shared<TSequencias>(*ctx.Database, *ctx.Transaction);
}

std::shared_ptr<TSequencias> TSequencias::CreateComTransacao(TIBDatabase& Database, TIBTransaction& Transaction) {
    return std::make_shared<TSequencias>(Database, Transaction);
}

TSequencias::TSequencias(TIBDatabase& Database, TIBTransaction& Transaction)
    : FDatabase(&Database), FTransaction(&Transaction) {}

int TSequencias::ProximoNumeroNFeAmbienteAtual(int Serie, int Incremento) {
    return ProximoNumeroNFe(Serie, Ambiente(SequenciasFontes.AmbienteNFe, "NF-e"), Incremento);
}

int TSequencias::ProximoNumeroNFe(int Serie, int Ambiente, int Incremento) {
    return ProximoDoc(*FDatabase, *FTransaction, kNFe, Serie, Ambiente, Incremento);
}

int TSequencias::ProximoNumeroNFCeAmbienteAtual(int Serie, int Incremento) {
    return ProximoNumeroNFCe(Serie, Ambiente(SequenciasFontes.AmbienteNFCe, "NFC-e"), Incremento);
}

int TSequencias::ProximoNumeroNFCe(int Serie, int Ambiente, int Incremento) {
    return ProximoDoc(*FDatabase, *FTransaction, kNFCe, Serie, Ambiente, Incremento);
}

int TSequencias::ProximoNumero(const QString& Campo, int Incremento) {
    const QString campo = Identificador(Campo);
    const QString empresa = EmpresaAtual();
    auto q = NovaConsulta(*FDatabase, *FTransaction);
    q->GetSQL().SetText(QStringLiteral("select count(*) from ultimos_numeros where acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
    q->Open();
    const bool existe = q->Fields()[0].AsInteger() > 0;
    q->Close();
    if (!existe) {
        q->GetSQL().SetText(QStringLiteral(
            "insert into ultimos_numeros \r\n(acodempresa, ult_categoria, ult_classe, ult_cliente, ult_estacao, "
            "ult_fatura, ult_form_nf,\r\nult_fornecedor, ult_nota, ult_pedido_compra, ult_pedido_venda, ult_produto, "
            "ult_romaneio,\r\nult_selo_fiscal, ult_setor, ult_subclasse, ult_usuario, ult_vendedor, ult_cupom, "
            "ult_nfe,\r\nult_num_lote, ult_prop_veiculo, ult_veiculo, ult_cond_veiculo, ult_mdfe, \r\nult_pedido_os, "
            "ult_pedido_orcamento, ult_service_os, ult_service_orcamento)\r\nvalues \r\n(:acodempresa, 0, 0, 0, 0, "
            "0, 0,\r\n0, 0, 0, 0, 0, 0,\r\n0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, \r\n0, 0, 0, 0, 0)"));
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        q->Execute();
    }
    if (Incremento > 0) {
        // The increment comes first: it locks the row until the caller's transaction ends.
        q->GetSQL().SetText(QStringLiteral("update ultimos_numeros set %1 = %1 + :incremento where acodempresa = "
                                           ":acodempresa")
                                .arg(campo));
        q->ParamByName(QStringLiteral("incremento")).SetAsInteger(Incremento);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
        q->Execute();
        if (q->RowsAffected() == 0) throw Exception(QString::fromUtf8(kFalhaGerar));
    }
    q->GetSQL().SetText(QStringLiteral("select %1 from ultimos_numeros where acodempresa = :acodempresa").arg(campo));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(empresa);
    q->Open();
    const QVariant valor = q->Fields()[0].Value();
    q->Close();
    return valor.isNull() ? 0 : valor.toInt();
}

void TSequencias::DevolverNumero(const QString& Campo, int Numero, int Anterior) {
    const QString campo = Identificador(Campo);
    auto q = NovaConsulta(*FDatabase, *FTransaction);
    q->GetSQL().SetText(
        QStringLiteral("update ultimos_numeros set %1 = :numero where acodempresa = :acodempresa and %1 = :anterior")
            .arg(campo));
    q->ParamByName(QStringLiteral("numero")).SetAsInteger(Numero);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(EmpresaAtual());
    q->ParamByName(QStringLiteral("anterior")).SetAsInteger(Anterior);
    q->Execute();
}

void TSequencias::DefinirNumero(const QString& Campo, int Valor) {
    const QString campo = Identificador(Campo);
    auto q = NovaConsulta(*FDatabase, *FTransaction);
    q->GetSQL().SetText(
        QStringLiteral("update ultimos_numeros set %1 = :valor where acodempresa = :acodempresa").arg(campo));
    q->ParamByName(QStringLiteral("valor")).SetAsInteger(Valor);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(EmpresaAtual());
    q->Execute();
}

int TSequencias::ProximoValorSequencia(const QString& Nome, const QString& Empresa, int Incremento) {
    auto q = NovaConsulta(*FDatabase, *FTransaction);
    q->GetSQL().SetText(QStringLiteral("select * from obter_valor_sequencia(:acodempresa, :nome, :incremento)"));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    q->ParamByName(QStringLiteral("nome")).SetAsString(Nome);
    q->ParamByName(QStringLiteral("incremento")).SetAsInteger(Incremento);
    q->Open();
    const int valor = q->FieldByName(QStringLiteral("valor")).AsInteger();
    q->Close();
    return valor;
}

int TSequencias::ProximoNumero(const QString& Campo, const QVariant& /*Ignorado*/, int Incremento) {
    return ProximoNumero(Campo, Incremento);
}

int TSequencias::ProximoNumeroPorModelo(const QString& Modelo, int Serie, int Incremento) {
    if (Modelo == QLatin1String("00")) return ProximoNumero(QStringLiteral("ult_romaneio"), Incremento);
    if (Modelo == QLatin1String("01")) return ProximoNumero(QStringLiteral("ult_nota"), Incremento);
    if (Modelo == QLatin1String("37")) return ProximoNumero(QStringLiteral("ult_cupom"), Incremento);
    if (Modelo == QLatin1String("55")) return ProximoNumeroNFeAmbienteAtual(Serie, Incremento);
    if (Modelo == QLatin1String("65")) return ProximoNumeroNFCeAmbienteAtual(Serie, Incremento);
    if (Modelo == QLatin1String("58")) return ProximoNumeroMDFeAmbienteAtual(Serie, Incremento);
    throw EOperacaoInvalida(ModeloNaoImplementado("Sequencia p/ o Modelo de NF %.2d não implementado", Modelo));
}

int TSequencias::ProximoNumeroPorModeloAmbiente(const QString& Modelo, int Serie, int Ambiente, int Incremento) {
    if (Modelo == QLatin1String("00")) return ProximoNumero(QStringLiteral("ult_romaneio"), Incremento);
    if (Modelo == QLatin1String("01")) return ProximoNumero(QStringLiteral("ult_nota"), Incremento);
    if (Modelo == QLatin1String("37")) return ProximoNumero(QStringLiteral("ult_cupom"), Incremento);
    if (Modelo == QLatin1String("55")) return ProximoNumeroNFe(Serie, Ambiente, Incremento);
    if (Modelo == QLatin1String("65")) return ProximoNumeroNFCe(Serie, Ambiente, Incremento);
    if (Modelo == QLatin1String("58")) return ProximoNumeroMDFe(Serie, Ambiente, Incremento);
    throw EOperacaoInvalida(ModeloNaoImplementado("Sequencia p/ o Modelo de NF %.2d não implementado", Modelo));
}

void TSequencias::DefinirNumeroPorModelo(const QString& Modelo, int Serie, int Numero) {
    if (Modelo == QLatin1String("00")) return DefinirNumero(QStringLiteral("ult_romaneio"), Numero);
    if (Modelo == QLatin1String("01")) return DefinirNumero(QStringLiteral("ult_nota"), Numero);
    if (Modelo == QLatin1String("37")) return DefinirNumero(QStringLiteral("ult_cupom"), Numero);
    if (Modelo == QLatin1String("55")) return DefinirNumeroNFeAmbienteAtual(Serie, Numero);
    if (Modelo == QLatin1String("65")) return DefinirNumeroNFCeAmbienteAtual(Serie, Numero);
    if (Modelo == QLatin1String("58")) return DefinirNumeroMDFeAmbienteAtual(Serie, Numero);
    throw EOperacaoInvalida(ModeloNaoImplementado("Sequencia p/ o Modelo de Documento %.2d não implementado", Modelo));
}

void TSequencias::DefinirNumeroPorModeloAmbiente(const QString& Modelo, int Serie, int Ambiente, int Numero) {
    if (Modelo == QLatin1String("00")) return DefinirNumero(QStringLiteral("ult_romaneio"), Numero);
    if (Modelo == QLatin1String("01")) return DefinirNumero(QStringLiteral("ult_nota"), Numero);
    if (Modelo == QLatin1String("37")) return DefinirNumero(QStringLiteral("ult_cupom"), Numero);
    if (Modelo == QLatin1String("55")) return DefinirNumeroNFe(Serie, Ambiente, Numero);
    if (Modelo == QLatin1String("65")) return DefinirNumeroNFCe(Serie, Ambiente, Numero);
    if (Modelo == QLatin1String("58")) return DefinirNumeroMDFe(Serie, Ambiente, Numero);
    throw EOperacaoInvalida(ModeloNaoImplementado("Sequencia p/ o Modelo de Documento %.2d não implementado", Modelo));
}

int TSequencias::ProximoCupomEstacao(int Estacao, int Incremento) {
    auto q = NovaConsulta(*FDatabase, *FTransaction);
    if (Incremento > 0) {
        q->GetSQL().SetText(
            QStringLiteral("update estacoes set ult_cupom_nf = ult_cupom_nf + :incremento where id = :id"));
        q->ParamByName(QStringLiteral("incremento")).SetAsInteger(Incremento);
        q->ParamByName(QStringLiteral("id")).SetAsInteger(Estacao);
        q->Execute();
        if (q->RowsAffected() == 0) throw Exception(QString::fromUtf8(kFalhaGerar));
    }
    q->GetSQL().SetText(QStringLiteral("select ult_cupom_nf from estacoes where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Estacao);
    q->Open();
    const QVariant valor = q->IsEmpty() ? QVariant() : q->Fields()[0].Value();
    q->Close();
    return valor.isNull() ? 0 : valor.toInt();
}

int TSequencias::ProximoLoteNFe(const QVariant& Empresa, int Incremento) {
    return ProximoValorSequencia(QLatin1String(kLoteNFe.Nome), EmpresaOuPrimeira(Empresa), Incremento);
}

int TSequencias::ProximoLoteNFCe(const QVariant& Empresa, int Incremento) {
    return ProximoValorSequencia(QLatin1String(kLoteNFCe.Nome), EmpresaOuPrimeira(Empresa), Incremento);
}

int TSequencias::ProximoLoteMDFe(const QVariant& Empresa, int Incremento) {
    return ProximoValorSequencia(QLatin1String(kLoteMDFe.Nome), EmpresaOuPrimeira(Empresa), Incremento);
}

namespace dmSequencias_impl {

int DefinirLote(TIBDatabase& Db, TIBTransaction& Tr, const TLote& L, int Atual, const QString& Empresa, int Numero) {
    auto q = NovaConsulta(Db, Tr);
    if (Numero > 0) {
        q->GetSQL().SetText(QStringLiteral("update tbl_sequencias set valor = :valor where nome = '%1' and "
                                           "acodempresa = :acodempresa")
                                .arg(QLatin1String(L.Nome)));
        q->ParamByName(QStringLiteral("valor")).SetAsInteger(Numero);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
        q->Execute();
        if (q->RowsAffected() == 0) throw Exception(QString::fromUtf8(L.Falha));
    }
    q->GetSQL().SetText(
        QStringLiteral("select valor from tbl_sequencias where nome = '%1' and acodempresa = :acodempresa")
            .arg(QLatin1String(L.Nome)));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    q->Open();
    const QVariant valor = q->IsEmpty() ? QVariant() : q->Fields()[0].Value();
    q->Close();
    return valor.isNull() ? Atual : valor.toInt();
}

}  // namespace dmSequencias_impl

int TSequencias::DefinirLoteNFe(const QVariant& Empresa, int Numero) {
    const int atual = ProximoLoteNFe(Empresa, 0);
    return DefinirLote(*FDatabase, *FTransaction, kLoteNFe, atual, EmpresaOuPrimeira(Empresa), Numero);
}

int TSequencias::DefinirLoteNFCe(const QVariant& Empresa, int Numero) {
    const int atual = ProximoLoteNFCe(Empresa, 0);
    return DefinirLote(*FDatabase, *FTransaction, kLoteNFCe, atual, EmpresaOuPrimeira(Empresa), Numero);
}

int TSequencias::DefinirLoteMDFe(const QVariant& Empresa, int Numero) {
    const int atual = ProximoLoteMDFe(Empresa, 0);
    return DefinirLote(*FDatabase, *FTransaction, kLoteMDFe, atual, EmpresaOuPrimeira(Empresa), Numero);
}

int TSequencias::ProximoNumeroMDFeAmbienteAtual(int Serie, int Incremento) {
    return ProximoNumeroMDFe(Serie, Ambiente(SequenciasFontes.AmbienteNFe, "NF-e"), Incremento);
}

int TSequencias::ProximoNumeroMDFe(int Serie, int Ambiente, int Incremento) {
    return ProximoDoc(*FDatabase, *FTransaction, kMDFe, Serie, Ambiente, Incremento);
}

void TSequencias::DefinirNumeroNFeAmbienteAtual(int Serie, int Numero) {
    DefinirNumeroNFe(Serie, Ambiente(SequenciasFontes.AmbienteNFe, "NF-e"), Numero);
}

void TSequencias::DefinirNumeroNFCeAmbienteAtual(int Serie, int Numero) {
    DefinirNumeroNFCe(Serie, Ambiente(SequenciasFontes.AmbienteNFCe, "NFC-e"), Numero);
}

void TSequencias::DefinirNumeroMDFeAmbienteAtual(int Serie, int Numero) {
    DefinirNumeroMDFe(Serie, Ambiente(SequenciasFontes.AmbienteNFe, "NF-e"), Numero);
}

void TSequencias::DefinirNumeroNFe(int Serie, int Ambiente, int Numero) {
    DefinirDoc(*FDatabase, *FTransaction, kNFe, Serie, Ambiente, Numero);
}

void TSequencias::DefinirNumeroNFCe(int Serie, int Ambiente, int Numero) {
    DefinirDoc(*FDatabase, *FTransaction, kNFCe, Serie, Ambiente, Numero);
}

void TSequencias::DefinirNumeroMDFe(int Serie, int Ambiente, int Numero) {
    DefinirDoc(*FDatabase, *FTransaction, kMDFe, Serie, Ambiente, Numero);
}
