#include "dmOrdens_Entrega.h"

#include <Classes.h>
#include <DateUtils.h>
#include <Cp1252.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uQD_Proc.h>
#include <uTypes.h>
#include <ztFunc.h>

#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QTemporaryFile>

namespace dmOrdens_Entrega_impl {

const QString NaoCadastrado = QStringLiteral("NÃO CADASTRADO");

// The item columns the look-ups fill and clear together.
const char* const ColunasItem[] = {"nota_id", "num_doc", "nome_cliente", "aendereco",  "abairro",     "acidade",
                                   "auf",     "acep",    "valor",        "peso_bruto", "dataemissao", "forma_pagamento",
                                   "afone"};

void Definir(TDataSet& D, const char* Campo, const QVariant& Valor) {
    D.FieldByName(QString::fromLatin1(Campo)).SetValue(Valor);
}

// An item as its order or note gives it: the kind ("P" or "N"), then the
// id, customer, street, district, city, state, postal code, value, date,
// payment method, gross weight and telephone.
void PreencherItem(TDataSet& I, const QString& Tipo, const QVariantList& Valores) {
    static const char* const colunas[] = {"nota_id",     "nome_cliente",    "aendereco",  "abairro",
                                          "acidade",     "auf",             "acep",       "valor",
                                          "dataemissao", "forma_pagamento", "peso_bruto", "afone"};
    Definir(I, "tipo_item", Tipo);
    for (int n = 0; n < Valores.size() && n < int(std::size(colunas)); ++n) Definir(I, colunas[n], Valores[n]);
}

QString Texto(const TField& Campo) { return VarToStr(Campo.Value()).trimmed(); }

// The company header of the printed documents.
struct TEmpresaImpressa {
    QString RazaoSocial, CNPJ, Endereco, Bairro, Cidade, UF;
};

TEmpresaImpressa EmpresaImpressa() {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select arazaosocial, acgc, aendereco, abairro, acidade, auf from cademp "
                                       "where acodemp = :e"));
    q->ParamByName(QStringLiteral("e")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    TEmpresaImpressa e;
    if (q->IsEmpty()) return e;
    const auto c = [&q](int i) { return q->Fields()[i].AsString().trimmed(); };
    e = {c(0), c(1), c(2), c(3), c(4), c(5)};
    return e;
}

// "99.999.999/9999-99" over the digits; a number of another length as it is.
QString MascararCNPJ(const QString& CNPJ) {
    if (CNPJ.size() != 14) return CNPJ;
    return CNPJ.left(2) + u'.' + CNPJ.mid(2, 3) + u'.' + CNPJ.mid(5, 3) + u'/' + CNPJ.mid(8, 4) + u'-' + CNPJ.mid(12);
}

QString Moldura(const QString& Texto) { return Format(QStringLiteral("| %-75.75s  |"), {Texto}); }

// The document's lines joined, each ended by CR LF, in Windows-1252.
class TEscritor {
public:
    void Linha(const QString& Texto) { Bruto(Texto + QStringLiteral("\r\n")); }
    void Bruto(const QString& Texto) { FBytes += Cp1252::Encode(Texto); }
    void Bytes(const char* B, int N) { FBytes.append(B, N); }
    QByteArray Resultado() const { return FBytes; }

private:
    QByteArray FBytes;
};

void GravarArquivo(const QString& Arquivo, const QByteArray& Bytes) {
    TFileStream f(Arquivo, fmCreate);
    f.WriteBuffer(Bytes.constData(), Bytes.size());
}

// Through a temporary file ("scr..."), removed afterwards, as the raw
// printing of text files takes them.
void EnviarAImpressora(const QByteArray& Bytes) {
    QTemporaryFile arquivo(PastaTemporaria() + QStringLiteral("/scrXXXXXX"));
    if (!arquivo.open()) throw EInOutError(QStringLiteral("Não foi possível criar o arquivo temporário"));
    arquivo.write(Bytes);
    arquivo.close();
    ImprimirArquivoTexto(arquivo.fileName(), QString());
}

}  // namespace dmOrdens_Entrega_impl

using namespace dmOrdens_Entrega_impl;

QString TOrdens_Entrega::MensagemEmOutraOrdem() {
    return QStringLiteral("O pedido/NF informado(a) já consta em outra ordem de entrega");
}

QString TOrdens_Entrega::AvisoPeso() {
    return QStringLiteral("Atenção, a ordem de entrega ultrapassa o peso suportado pelo veículo especificado!!!");
}

TOrdens_Entrega::TOrdens_Entrega(QObject* Owner, TDBContext Ctx)
    : TDocumentoEntregas(Owner, Ctx, QStringLiteral("ORDENS_ENTREGA"), upWhereKeyOnly, {QStringLiteral("ID")},
                       {QStringLiteral("ORDEM_ID"), QStringLiteral("COD_MOTORISTA"), QStringLiteral("NOME_MOTORISTA"),
                        QStringLiteral("COD_VEICULO"), QStringLiteral("DESC_VEICULO"),
                        QStringLiteral("PESO_SUPORTADO"), QStringLiteral("COD_ROTA"), QStringLiteral("DESC_ROTA")}),
      qryItems(AdicionarDetalhe(
          QStringLiteral("qryItems"), QStringLiteral("ORDENS_ENTREGA_ITEMS"),
          QStringLiteral(
              "select i.*, cast(iif(i.tipo_item = 'N', n.documento, null) as varchar(20)) num_doc, "
              "iif(i.tipo_item = 'N', null, p.numero) num_ped, "
              "cast(coalesce(c.anome, n.anomecliente, p.nomecliente) as varchar(60)) nome_cliente, "
              "cast(coalesce(p.valorpedido, n.ntotal) as numeric(15,4)) valor, "
              "cast(trim(c.aendereco) || coalesce(', ' || nullif(c.nnumero, 0), '') as varchar(64)) aendereco, "
              "c.abairro, c.acidade, "
              "c.auf, c.acep, cast(coalesce(nullif(trim(c.afone), ''), c.acelular) as varchar(20)) afone, "
              "cast(coalesce(p.peso_bruto, n.npeso_bruto) as numeric(15,4)) peso_bruto, "
              "coalesce(p.dataemissao, n.dvenda) dataemissao, f.descricao forma_pagamento "
              "from ordens_entrega_items i "
              "left join pedidos p on (i.tipo_item = 'P' and i.nota_id = p.id) "
              "left join notas n on (i.tipo_item = 'N' and i.nota_id = n.id) "
              "left join cliente c on (c.acodcliente = coalesce(p.cliente_id, n.acodcliente)) "
              "left join formas_pgto f on (f.codigo = p.formapgto) "
              "where i.ordem_id = :ordem_id order by i.id"),
          QStringLiteral("ordem_id"), {QStringLiteral("ID")},
          {QStringLiteral("NUM_DOC"), QStringLiteral("NUM_PED"), QStringLiteral("NOME_CLIENTE"),
           QStringLiteral("AENDERECO"), QStringLiteral("ABAIRRO"), QStringLiteral("ACIDADE"), QStringLiteral("AUF"),
           QStringLiteral("ACEP"), QStringLiteral("AFONE"), QStringLiteral("VALOR"), QStringLiteral("PESO_BRUTO"),
           QStringLiteral("DATAEMISSAO"), QStringLiteral("FORMA_PAGAMENTO")})) {
    Relogio = [] { return Now(); };
    qryDados.Campos = QStringLiteral(
        "o.id ordem_id, o.*, m.codigo cod_motorista, m.nome nome_motorista, v.id cod_veiculo, "
        "cast(coalesce(v.placa, '') ||' '|| coalesce(v.modelo, '') ||' '|| coalesce(v.descr_veiculo, '') as "
        "varchar(80)) desc_veiculo, v.peso_suportado, r.rota_id cod_rota, cast(r.descricao as varchar(100)) desc_rota");
    qryDados.Tabelas = QStringLiteral(
        "ordens_entrega o left join veiculos v on (o.veiculo_id = v.id) left join motoristas m on "
        "(o.motorista_id = m.id) left join cadrotas r on (o.rota_id = r.rota_id)");

    qryPesquisa.SetDatabase(qryDados.Database());
    qryPesquisa.SetTransaction(qryDados.Transaction());
    qryPesquisa.Distinto = true;
    qryPesquisa.Campos = QStringLiteral(
        "o.id, o.codigo, o.adescricao, o.motorista_id, m.nome, o.veiculo_id, "
        "cast(coalesce(v.placa, '') ||' '|| coalesce(v.descr_veiculo, '') ||' '|| coalesce(v.modelo, '') as "
        "varchar(80)) desc_veiculo, o.status, cast(case o.status when 'A' then 'Aguardando Entrega' when 'E' then "
        "'Em Entrega' when 'C' then 'Concluida' when 'N' then 'Cancelada' end as varchar(20)) desc_status, "
        "o.data_lancamento, o.data_max_conclusao, o.data_conclusao, o.observacoes, o.rota_id cod_rota, "
        "r.descricao desc_rota");
    qryPesquisa.Tabelas = QStringLiteral(
        "ordens_entrega o left join motoristas m on (o.motorista_id = m.id) left join veiculos v on "
        "(o.veiculo_id = v.id) left join ordens_entrega_items i on (o.id = i.ordem_id) left join pedidos p on "
        "(i.tipo_item = 'P' and i.nota_id = p.id) left join notas n on (i.tipo_item = 'N' and i.nota_id = n.id) "
        "left join cadrotas r on (o.rota_id = r.rota_id)");
    qryPesquisa.Condicoes.Add(QStringLiteral("o.id is null"));
    qryPesquisa.MontarSQL();
    qryPesquisa.AfterOpen = [](TDataSet& D) { RotularPesquisa(D); };

    // The component is kept configured as the delivery module always had it;
    // the slip is written by TRomaneio_Entrega.
    for (const char* titulo : {"PEDIDO", "CLIENTE", "VALOR", "FORMAPGTO", "EMISSAO"})
        FTextReport.Columns().Add().SetTitle(QString::fromLatin1(titulo));
    FTextReport.SetColSep(QStringLiteral("|"));
    FTextReport.SetPageWidth(132);
    FTextReport.SetOptions(troPrintHeader | troPrintColHeader | troPrintFooter | troPrintColSep);

    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.OnNewRecord = [this](TDataSet& D) { cdsDadosNewRecord(D); };
    cdsDados.BeforePost = [this](TDataSet& D) { cdsDadosBeforePost(D); };
}

void TOrdens_Entrega::RotularPesquisa(TDataSet& D) {
    static const struct {
        const char* Campo;
        const char* Rotulo;
    } rotulos[] = {{"codigo", "Código"},
                   {"adescricao", "Descrição"},
                   {"motorista_id", "Cód. Motorista"},
                   {"nome", "Nome Motorista"},
                   {"veiculo_id", "Cód. Veículo"},
                   {"desc_veiculo", "Veículo"},
                   {"desc_status", "Status"},
                   {"data_lancamento", "Data Lançamento"},
                   {"data_max_conclusao", "Data Máx. Conclusão"},
                   {"data_conclusao", "Data Conclusão"},
                   {"cod_rota", "Cód. Rota"},
                   {"desc_rota", "Rota"},
                   {"observacoes", "Observações"}};
    for (const auto& r : rotulos)
        D.FieldByName(QString::fromLatin1(r.Campo)).SetDisplayLabel(QString::fromUtf8(r.Rotulo));
    for (const auto& [campo, largura] : {std::pair{"adescricao", 36}, {"nome", 26}, {"desc_veiculo", 30},
                                         {"desc_status", 18}, {"observacoes", 40}, {"desc_rota", 26}})
        D.FieldByName(QLatin1String(campo)).SetDisplayWidth(largura);
    D.FieldByName(QStringLiteral("id")).SetVisible(false);
    D.FieldByName(QStringLiteral("status")).SetVisible(false);
    for (const char* c : {"data_lancamento", "data_max_conclusao", "data_conclusao"})
        D.FieldByName(QString::fromLatin1(c)).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    D.FieldByName(QStringLiteral("codigo")).SetDisplayFormat(QStringLiteral("000000"));
    D.FieldByName(QStringLiteral("cod_rota")).SetDisplayFormat(QStringLiteral("00000"));
    D.FieldByName(QStringLiteral("veiculo_id")).SetDisplayFormat(QStringLiteral("00000"));
    D.FieldByName(QStringLiteral("motorista_id")).SetDisplayFormat(QStringLiteral("000"));
}

TOrdens_Entrega::~TOrdens_Entrega() { qryPesquisa.AfterOpen = nullptr; }

bool TOrdens_Entrega::FindByKey(const QVariant& Codigo) {
    return AbrirPorId(QStringLiteral("o.codigo"), Codigo, {QStringLiteral("o.acodempresa = :acodempresa")},
                      {{QStringLiteral("acodempresa"), CodigoEmpresaAtual()}});
}

bool TOrdens_Entrega::FindAll(const QString&, int) {
    throw Exception(QStringLiteral("Método não implementado TOrdens_Entrega.FindAll()"));
}

bool TOrdens_Entrega::CheckExist(const QVariant&) {
    throw Exception(QStringLiteral("Método não implementado TOrdens_Entrega.CheckExists()"));
}

void TOrdens_Entrega::Delete() { ExcluirComDetalhes(); }

// Another station's delivery order holds the row the unique key guards,
// not committed yet (so the check made while typing could not see it).
QString TOrdens_Entrega::MensagemDaRecusa(const QString& Recusa) const {
    for (const char* sinal : {"UK_ORDENS_ENTREGA_ITEMS_NOTA", "lock conflict", "update conflicts"})
        if (Recusa.contains(QLatin1String(sinal), Qt::CaseInsensitive))
            return MensagemEmOutraOrdem() + QStringLiteral(", gravada agora em outra estação");
    return Recusa;
}

// The item being typed (a new row or a changed one, not posted yet) counts
// as the grid shows it, in place of what was posted of it: the totals
// follow the slip while the user types it.
TOrdens_Entrega::TTotaisItens TOrdens_Entrega::ItemEmEdicao() {
    TTotaisItens t;
    if (!cdsItens || !cdsItens->Active()) return t;
    const TDataSetState estado = cdsItens->State();
    if (estado != dsInsert && estado != dsEdit) return t;
    const auto somar = [&t](TDataSet& D, int Sinal) {
        if (!D.FieldByName(QStringLiteral("nota_id")).IsNull()) t.Qtd += Sinal;
        t.Valor += D.FieldByName(QStringLiteral("valor")).AsCurrency() * Sinal;
        t.Peso += D.FieldByName(QStringLiteral("peso_bruto")).AsFloat() * Sinal;
    };
    somar(*cdsItens, 1);
    if (estado == dsEdit) {
        TClientDataSet copia;
        copia.CloneCursor(*cdsItens, true);
        copia.GotoBookmark(cdsItens->GetBookmark());
        somar(copia, -1);
    }
    return t;
}

// The item set's aggregates, kept until the items change: a scroll, which
// asks for the weight every time, reads no row.
double TOrdens_Entrega::PesoTotal() {
    if (!cdsItens || !cdsItens->Active()) return 0;
    TAggregate* a = cdsItens->Aggregates().Find(QStringLiteral("SumPeso"));
    return (a && !VarIsNull(a->Value()) ? VarToFloat(a->Value()) : 0) + ItemEmEdicao().Peso;
}

int TOrdens_Entrega::QtdPedidos() {
    if (!cdsItens || !cdsItens->Active()) return 0;
    TAggregate* a = cdsItens->Aggregates().Find(QStringLiteral("QtdPedidos"));
    return (a ? a->Value().toInt() : 0) + ItemEmEdicao().Qtd;
}

::Currency TOrdens_Entrega::SumVr_Ped() {
    ::Currency total;
    if (!cdsItens || !cdsItens->Active()) return total;
    TClientDataSet copia;
    copia.CloneCursor(*cdsItens, true);
    for (copia.First(); !copia.Eof(); copia.Next()) total += copia.FieldByName(QStringLiteral("valor")).AsCurrency();
    return total + ItemEmEdicao().Valor;
}

QString TOrdens_Entrega::SumVr_PedTexto() { return FormatCurr(QStringLiteral("#,##0.00"), SumVr_Ped()); }

void TOrdens_Entrega::cdsDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& c : DataSet.Fields()) c->SetRequired(false);
    DataSet.FieldByName(QStringLiteral("motorista_id")).SetDisplayFormat(QStringLiteral("000"));
    DataSet.FieldByName(QStringLiteral("veiculo_id")).SetDisplayFormat(QStringLiteral("000"));
    DataSet.FieldByName(QStringLiteral("data_lancamento")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy hh:nn"));
    for (const char* c : {"data_max_conclusao", "data_conclusao"})
        DataSet.FieldByName(QString::fromLatin1(c)).OnValidate = TValidadorCampos::ValidarData;
    DataSet.FieldByName(QStringLiteral("cod_motorista")).OnChange = [this](TField& F) { MotoristaAlterado(F); };
    DataSet.FieldByName(QStringLiteral("cod_veiculo")).OnChange = [this](TField& F) { VeiculoAlterado(F); };
    DataSet.FieldByName(QStringLiteral("cod_rota")).OnChange = [this](TField& F) { RotaAlterada(F); };
    FAviso.clear();
    LigarDetalhes();
}

void TOrdens_Entrega::cdsDadosNewRecord(TDataSet& DataSet) {
    FExcluindo = false;
    DataSet.FieldByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    DataSet.FieldByName(QStringLiteral("status")).SetAsString(QStringLiteral("A"));
    DataSet.FieldByName(QStringLiteral("data_lancamento")).SetAsDateTime(Now());
}

void TOrdens_Entrega::cdsDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.FieldByName(QStringLiteral("adescricao")).AsString().trimmed().isEmpty())
        throw uAppCore::EValidationError(QStringLiteral("A descrição da Ordem de Entrega é requerida"));
    if (DataSet.FieldByName(QStringLiteral("motorista_id")).IsNull())
        throw uAppCore::EValidationError(QStringLiteral("O motorista é requerido"));
    if (DataSet.FieldByName(QStringLiteral("veiculo_id")).IsNull())
        throw uAppCore::EValidationError(QStringLiteral("O veículo é requerido"));
}

void TOrdens_Entrega::MotoristaAlterado(TField& Campo) {
    TDataSet& d = cdsDados;
    if (Campo.IsNull() || Texto(Campo).isEmpty()) {
        Definir(d, "motorista_id", QVariant());
        Definir(d, "nome_motorista", QVariant());
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral(
        "select m.id, m.nome from motoristas m where codigo = :codigo and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(Campo.AsInteger());
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) {
        Definir(d, "motorista_id", QVariant());
        Definir(d, "nome_motorista", NaoCadastrado);
        return;
    }
    Definir(d, "motorista_id", q->Fields()[0].Value());
    Definir(d, "nome_motorista", q->Fields()[1].Value());
}

void TOrdens_Entrega::VeiculoAlterado(TField& Campo) {
    TDataSet& d = cdsDados;
    if (Campo.IsNull() || Texto(Campo).isEmpty()) {
        Definir(d, "veiculo_id", QVariant());
        Definir(d, "desc_veiculo", QVariant());
        Definir(d, "peso_suportado", QVariant());
        AtualizarAviso();
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral(
        "select v.id, coalesce(v.placa, '') ||' '|| coalesce(v.modelo, '') ||' '|| coalesce(v.descr_veiculo, '') "
        "desc_veiculo, v.peso_suportado from veiculos v where v.id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Campo.AsInteger());
    q->Open();
    if (q->IsEmpty()) {
        Definir(d, "veiculo_id", QVariant());
        Definir(d, "desc_veiculo", NaoCadastrado);
        Definir(d, "peso_suportado", QVariant());
    } else {
        Definir(d, "veiculo_id", q->Fields()[0].Value());
        Definir(d, "desc_veiculo", q->Fields()[1].Value());
        Definir(d, "peso_suportado", q->Fields()[2].Value());
    }
    AtualizarAviso();
}

// The route number typed is the one stored.
void TOrdens_Entrega::RotaAlterada(TField& Campo) {
    TDataSet& d = cdsDados;
    if (Campo.IsNull() || Texto(Campo).isEmpty()) {
        Definir(d, "rota_id", QVariant());
        Definir(d, "desc_rota", QVariant());
        return;
    }
    Definir(d, "rota_id", Campo.AsInteger());
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral("select r.descricao desc_rota from cadrotas r where r.rota_id = :cod_rota"));
    q->ParamByName(QStringLiteral("cod_rota")).SetAsInteger(Campo.AsInteger());
    q->Open();
    Definir(d, "desc_rota", q->IsEmpty() ? QVariant(NaoCadastrado) : q->Fields()[0].Value());
}

void TOrdens_Entrega::LigarDetalhe(const QString&, TClientDataSet& Itens) {
    cdsItens = &Itens;
    if (!Itens.Aggregates().Find(QStringLiteral("SumPeso"))) {
        Itens.Aggregates().Add(QStringLiteral("QtdPedidos"), QStringLiteral("COUNT(NOTA_ID)"));
        Itens.Aggregates().Add(QStringLiteral("SumPeso"), QStringLiteral("SUM(PESO_BRUTO)"));
        Itens.SetAggregatesActive(true);
    }
    Itens.AfterOpen = [this](TDataSet& D) {
        for (const auto& c : D.Fields()) c->SetRequired(false);
        D.FieldByName(QStringLiteral("num_ped")).SetDisplayFormat(QStringLiteral("000000"));
        D.FieldByName(QStringLiteral("valor")).SetDisplayFormat(QStringLiteral("##,###,##0.00"));
        D.FieldByName(QStringLiteral("dataemissao")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
        D.FieldByName(QStringLiteral("num_ped")).OnChange = [this](TField& F) { PedidoAlterado(F); };
        D.FieldByName(QStringLiteral("num_doc")).OnChange = [this](TField& F) { NotaAlterada(F); };
        // A note number is typed as its six-digit document number.
        D.FieldByName(QStringLiteral("num_doc")).OnSetText = [](TField& F, const QString& Texto) {
            bool ok = false;
            const int n = Texto.trimmed().toInt(&ok);
            if (Texto.trimmed().isEmpty() || !ok)
                F.Clear();
            else
                F.SetAsString(Format(QStringLiteral("%.6d"), {n}));
        };
        AtualizarAviso();
    };
    Itens.BeforePost = [this](TDataSet& D) { ItemBeforePost(D); };
    // An item's change travels with its order's apply.
    Itens.BeforeEdit = [this](TDataSet&) { EditarCabecalho(); };
    Itens.BeforeInsert = [this](TDataSet&) { EditarCabecalho(); };
    Itens.BeforeDelete = [this](TDataSet&) { EditarCabecalho(); };
    Itens.AfterScroll = [this](TDataSet&) { AtualizarAviso(); };
    Itens.AfterPost = [this](TDataSet&) { AtualizarAviso(); };
    Itens.AfterDelete = [this](TDataSet&) { AtualizarAviso(); };
}

void TOrdens_Entrega::LimparItem() {
    for (const char* c : ColunasItem) Definir(*cdsItens, c, QVariant());
    Definir(*cdsItens, "num_ped", QVariant());
}

bool TOrdens_Entrega::ItemRepetido(const QString& Campo, const QVariant& Valor) {
    TClientDataSet copia;
    copia.CloneCursor(*cdsItens, true);
    for (copia.First(); !copia.Eof(); copia.Next())
        if (VarToStr(copia.FieldByName(Campo).Value()).trimmed() == VarToStr(Valor).trimmed()) return true;
    return false;
}

void TOrdens_Entrega::PedidoAlterado(TField& Campo) {
    TDataSet& i = *cdsItens;
    if (Campo.IsNull() || Texto(Campo).isEmpty()) {
        for (const char* c : ColunasItem) Definir(i, c, QVariant());
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral(
        "select distinct p.id, p.numero, p.nomecliente, "
        "cast(trim(c.aendereco) || coalesce(', ' || nullif(c.nnumero, 0), '') as varchar(64)) aendereco, "
        "c.abairro, c.acidade, "
        "c.auf, c.acep, "
        "p.valorpedido, p.dataemissao, f.descricao forma_pagamento, p.peso_bruto, c.anome, "
        "cast(coalesce(nullif(trim(c.afone), ''), c.acelular) as varchar(20)) afone from pedidos p "
        "left join "
        "cliente c on (c.acodcliente = p.cliente_id) left join formas_pgto f on (f.codigo = p.formapgto) where "
        "p.tipo = 'V' and p.status <> 'C' and p.acodempresa = :acodempresa and p.numero = :num_ped"));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("num_ped")).SetAsInteger(Campo.AsInteger());
    q->Open();
    if (q->IsEmpty())
        throw uAppCore::EValidationError(
            QStringLiteral("Número de Pedido de Venda não cadastrado ou está Cancelado"));
    if (ItemRepetido(QStringLiteral("num_ped"), Campo.Value())) {
        i.Cancel();
        throw uAppCore::EValidationError(QStringLiteral("Atenção, esse pedido já foi lançado"));
    }
    const auto v = [&q](int n) { return q->Fields()[n].Value(); };
    PreencherItem(i, QStringLiteral("P"),
                  {v(0), VarIsNull(v(12)) ? v(2) : v(12), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10), v(11), v(13)});
}

void TOrdens_Entrega::NotaAlterada(TField& Campo) {
    TDataSet& i = *cdsItens;
    if (i.FieldByName(QStringLiteral("nota_id")).IsNull()) return;
    if (Campo.IsNull() || Texto(Campo).isEmpty()) {
        for (const char* c : ColunasItem)
            if (QLatin1String(c) != QLatin1String("num_doc")) Definir(i, c, QVariant());
        return;
    }
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral(
        "select distinct n.id, n.documento, n.anomecliente, "
        "cast(trim(c.aendereco) || coalesce(', ' || nullif(c.nnumero, 0), '') as varchar(64)) aendereco, "
        "c.abairro, c.acidade, "
        "c.auf, c.acep, "
        "n.ntotal, n.dvenda, n.npeso_bruto, cast(coalesce(nullif(trim(c.afone), ''), c.acelular) as varchar(20)) "
        "afone from notas n left join cliente c on (c.acodcliente = n.acodcliente) "
        "where (n.tipo = 'S') and (n.astatus = 'E') and n.acodempresa = :acodempresa and "
        "cast(n.documento as integer) = :num_doc and n.id = :nota_id"));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("num_doc")).SetAsInteger(Texto(Campo).toInt());
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(i.FieldByName(QStringLiteral("nota_id")).AsInteger());
    q->Open();
    if (q->IsEmpty())
        throw uAppCore::EValidationError(QStringLiteral("Código da Nota não cadastrado ou Cancelado"));
    if (ItemRepetido(QStringLiteral("num_doc"), Campo.Value())) {
        i.Cancel();
        throw uAppCore::EValidationError(QStringLiteral("Atenção, essa nota já foi lançada"));
    }
    const auto v = [&q](int n) { return q->Fields()[n].Value(); };
    PreencherItem(i, QStringLiteral("N"), {v(0), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), QString(), v(10), v(11)});
}

int TOrdens_Entrega::OrdemQueContem(int NotaId, const QString& Tipo, int OrdemId) {
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(QStringLiteral(
        "select first 1 o.codigo from ordens_entrega_items i inner join ordens_entrega o on (o.id = i.ordem_id) "
        "where i.nota_id = :nota_id and i.tipo_item = :tipo and i.ordem_id <> :ordem_id"));
    q->ParamByName(QStringLiteral("nota_id")).SetAsInteger(NotaId);
    q->ParamByName(QStringLiteral("tipo")).SetAsString(Tipo);
    q->ParamByName(QStringLiteral("ordem_id")).SetAsInteger(OrdemId);
    q->Open();
    return q->IsEmpty() ? 0 : q->Fields()[0].AsInteger();
}

namespace {

QString MensagemOrdem(int Codigo) {
    return TOrdens_Entrega::MensagemEmOutraOrdem() + Format(QStringLiteral(" (Nº %.6d)"), {Codigo});
}

}  // namespace

void TOrdens_Entrega::ItemBeforePost(TDataSet& Itens) {
    TField& nota = Itens.FieldByName(QStringLiteral("nota_id"));
    if (nota.IsNull() || nota.AsInteger() < 1) Abort();
    TField& tipo = Itens.FieldByName(QStringLiteral("tipo_item"));
    if (Texto(tipo).isEmpty()) tipo.SetAsString(QStringLiteral("P"));
    const int ordem = cdsDados.FieldByName(QStringLiteral("id")).IsNull()
                          ? 0
                          : cdsDados.FieldByName(QStringLiteral("id")).AsInteger();
    if (const int outra = OrdemQueContem(nota.AsInteger(), Texto(tipo), ordem))
        throw uAppCore::EValidationError(MensagemOrdem(outra));
    if (Texto(tipo) == u"P" && !Itens.FieldByName(QStringLiteral("num_ped")).IsNull()) {
        IConsultaPtr q = NovaConsultaNoContexto();
        q->GetSQL().SetText(QStringLiteral("select cliente_id from pedidos where id = :pedido_id"));
        q->ParamByName(QStringLiteral("pedido_id")).SetAsInteger(nota.AsInteger());
        q->Open();
        if (q->IsEmpty() || q->Fields()[0].IsNull())
            throw uAppCore::EValidationError(
                QStringLiteral("Pedidos ao consumidor não podem entrar na Ordem de Entrega pois não possuem "
                               "informação de endereço"));
    }
}

void TOrdens_Entrega::AtualizarAviso() {
    if (!cdsDados.Active() || cdsDados.IsEmpty()) {
        FAviso.clear();
        return;
    }
    TField& capacidade = cdsDados.FieldByName(QStringLiteral("peso_suportado"));
    FAviso = !capacidade.IsNull() && PesoTotal() > capacidade.AsFloat() ? AvisoPeso() : QString();
}

// One statement for what the items' checks need: the new items' ids in one
// block of the generator, and which of their orders or notes another
// delivery order already holds (committed).
void TOrdens_Entrega::AntesDeAplicar() {
    FEmOutraOrdem.clear();
    FProximoIdItem = FUltimoIdItem = 0;
    QStringList pedidos, notas;
    int novos = 0;
    {
        TClientDataSet copia;
        copia.CloneCursor(*cdsItens, true);
        for (copia.First(); !copia.Eof(); copia.Next()) {
            if (copia.UpdateStatus() != usInserted) continue;
            ++novos;
            const QString id = QString::number(copia.FieldByName(QStringLiteral("nota_id")).AsInteger());
            (Texto(copia.FieldByName(QStringLiteral("tipo_item"))) == u"N" ? notas : pedidos) << id;
        }
    }
    if (novos == 0) return;
    IConsultaPtr g = NovaConsultaNoContexto();
    g->GetSQL().SetText(QStringLiteral("select gen_id(ORDENS_ENTREGA_ITEMS_IDGEN, %1) from rdb$database").arg(novos));
    g->Open();
    FUltimoIdItem = g->Fields()[0].AsInteger();
    FProximoIdItem = FUltimoIdItem - novos + 1;
    const int ordem = cdsDados.FieldByName(QStringLiteral("id")).IsNull()
                          ? 0
                          : cdsDados.FieldByName(QStringLiteral("id")).AsInteger();
    // Ids the object holds (numbers), in pieces the server's IN list accepts.
    for (const auto& [tipo, lista] : {std::pair{QStringLiteral("P"), pedidos}, std::pair{QStringLiteral("N"), notas}}) {
        for (qsizetype i = 0; i < lista.size(); i += 1000) {
            IConsultaPtr q = NovaConsultaNoContexto();
            q->GetSQL().SetText(QStringLiteral(
                "select i.nota_id, min(o.codigo) from ordens_entrega_items i inner join ordens_entrega o on "
                "(o.id = i.ordem_id) where i.tipo_item = :tipo and i.ordem_id <> :ordem_id and i.nota_id in (%1) "
                "group by i.nota_id").arg(lista.mid(i, 1000).join(u',')));
            q->ParamByName(QStringLiteral("tipo")).SetAsString(tipo);
            q->ParamByName(QStringLiteral("ordem_id")).SetAsInteger(ordem);
            q->Open();
            for (q->First(); !q->Eof(); q->Next())
                FEmOutraOrdem.insert(tipo + q->Fields()[0].AsString(), q->Fields()[1].AsInteger());
        }
    }
}

void TOrdens_Entrega::AplicarCabecalho(TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    TField& id = DeltaDS.FieldByName(QStringLiteral("ID"));
    if (UpdateKind == ukDelete) {
        FIdOrdem = id.OldValue();
        GravarLogSistemaNaTransacao(
            QStringLiteral("Ordem de Entrega Excluída - ") +
                Format(QStringLiteral("Codigo: %.6d"), {DeltaDS.FieldByName(QStringLiteral("CODIGO")).OldValue().toInt()}),
            3, *qryDados.Transaction());
        return;
    }
    if (UpdateKind == ukInsert) {
        if (VarIsNull(id.Value()) || VarIsClear(id.Value()) || VarToStr(id.Value()).isEmpty())
            id.SetNewValue(ProximoValorGerador(QStringLiteral("ORDENS_ENTREGA_IDGEN")));
        TField& codigo = DeltaDS.FieldByName(QStringLiteral("CODIGO"));
        if (VarIsNull(codigo.Value()) || VarIsClear(codigo.Value()) || VarToStr(codigo.Value()).isEmpty())
            codigo.SetNewValue(id.Value());
    }
    FIdOrdem = id.Value();
}

void TOrdens_Entrega::AplicarDetalhe(const QString&, TDeltaDataSet& DeltaDS, TUpdateKind UpdateKind) {
    if (TDeltaDataSet* mestre = DeltaDS.Master()) {
        const QVariant id = mestre->FieldByName(QStringLiteral("ID")).Value();
        if (!VarIsNull(id) && !VarIsClear(id)) FIdOrdem = id;
    }
    if (UpdateKind != ukInsert) return;
    TField& id = DeltaDS.FieldByName(QStringLiteral("ID"));
    if (VarIsNull(id.Value()) || VarIsClear(id.Value()) || VarToStr(id.Value()).isEmpty())
        id.SetNewValue(FProximoIdItem > 0 && FProximoIdItem <= FUltimoIdItem
                           ? FProximoIdItem++
                           : ProximoValorGerador(QStringLiteral("ORDENS_ENTREGA_ITEMS_IDGEN")));
    TField& ordem = DeltaDS.FieldByName(QStringLiteral("ORDEM_ID"));
    if (VarIsNull(ordem.Value()) || VarIsClear(ordem.Value()) || VarToStr(ordem.Value()).isEmpty())
        ordem.SetNewValue(FIdOrdem);
    // What another station committed since the item was typed; what it has
    // not committed yet the unique key refuses.
    const QVariant tipo = DeltaDS.FieldByName(QStringLiteral("TIPO_ITEM")).Value();
    const QString chave = (VarIsNull(tipo) || VarIsClear(tipo) ? QStringLiteral("P") : VarToStr(tipo).trimmed()) +
                          QString::number(DeltaDS.FieldByName(QStringLiteral("NOTA_ID")).Value().toInt());
    if (const int outra = FEmOutraOrdem.value(chave)) throw uAppCore::EValidationError(MensagemOrdem(outra));
}

void TOrdens_Entrega::SetStatusPesquisa(bool Aguardando, bool EmEntrega, bool Concluida, bool Cancelada) {
    FStatusPesquisa = QStringLiteral("'O'");
    if (Aguardando) FStatusPesquisa += QStringLiteral(",'A'");
    if (EmEntrega) FStatusPesquisa += QStringLiteral(",'E'");
    if (Concluida) FStatusPesquisa += QStringLiteral(",'C'");
    if (Cancelada) FStatusPesquisa += QStringLiteral(",'N'");
}

// The typed text and dates travel as parameters; the operator and the
// columns come from fixed lists.
void TOrdens_Entrega::Pesquisar() {
    MontarPesquisa(qryPesquisa);
    TztIBQuery& q = qryPesquisa;
    q.Open();
    int n = 0;
    for (q.First(); !q.Eof(); q.Next()) ++n;
    q.First();
    FQtdeRegistros = n;
}

void TOrdens_Entrega::MontarPesquisa(TztIBQuery& q, bool Contar) {
    static const QStringList operadores = {QStringLiteral("="),  QStringLiteral(">"),  QStringLiteral("<"),
                                           QStringLiteral(">="), QStringLiteral("<="), QStringLiteral("<>"),
                                           QStringLiteral("between")};
    q.Close();
    q.Distinto = !Contar;
    q.Campos = Contar ? QStringLiteral("count(distinct o.id) qtd") : qryPesquisa.Campos;
    q.Tabelas = qryPesquisa.Tabelas;
    q.Condicoes.Clear();
    q.Condicoes.Add(QStringLiteral("o.acodempresa = :acodempresa"));
    q.Condicoes.Add(QStringLiteral("o.status in (") + FStatusPesquisa + QStringLiteral(") "));
    if (Motorista > 0) q.Condicoes.Add(QStringLiteral("o.motorista_id = :motorista"));
    if (Veiculo > 0) q.Condicoes.Add(QStringLiteral("o.veiculo_id = :veiculo"));
    bool texto = false;
    switch (CampoPesquisa) {
    case 1: q.Condicoes.Add(QStringLiteral("o.adescricao like :texto")); texto = true; break;
    case 2: q.Condicoes.Add(QStringLiteral("o.codigo = :numero")); texto = true; break;
    case 4: q.Condicoes.Add(QStringLiteral("p.numero = :numero")); texto = true; break;
    case 8: q.Condicoes.Add(QStringLiteral("n.documento = :texto")); texto = true; break;
    default: break;
    }
    QString coluna;
    switch (CampoData) {
    case 1: coluna = QStringLiteral("p.dataemissao"); break;
    case 2: coluna = QStringLiteral("o.data_lancamento"); break;
    case 4: coluna = QStringLiteral("o.data_max_conclusao"); break;
    case 8: coluna = QStringLiteral("o.data_conclusao"); break;
    default: break;
    }
    const bool data = !coluna.isEmpty() && operadores.contains(OperadorData);
    // The columns carry the time of day and the user types a day: each
    // operator compares with the whole day, from its midnight (dt_ini) to the
    // next one (dt_prox), so "=" 15/12 finds what was launched at 10:00 that day.
    QString condicaoData;
    if (data) {
        static const QHash<QString, QString> condicoes = {
            {QStringLiteral("="), QStringLiteral("(%1 >= :dt_ini and %1 < :dt_prox)")},
            {QStringLiteral("<>"), QStringLiteral("(%1 < :dt_ini or %1 >= :dt_prox)")},
            {QStringLiteral(">"), QStringLiteral("%1 >= :dt_prox")},
            {QStringLiteral(">="), QStringLiteral("%1 >= :dt_ini")},
            {QStringLiteral("<"), QStringLiteral("%1 < :dt_ini")},
            {QStringLiteral("<="), QStringLiteral("%1 < :dt_prox")},
            {QStringLiteral("between"), QStringLiteral("(%1 >= :dt_ini and %1 < :dt_prox)")},
        };
        condicaoData = condicoes.value(OperadorData).arg(coluna);
        q.Condicoes.Add(condicaoData);
    }
    q.Ordem = Contar ? QString() : Ordem.trimmed();
    q.MontarSQL();
    q.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    if (Motorista > 0) q.ParamByName(QStringLiteral("motorista")).SetAsInteger(Motorista);
    if (Veiculo > 0) q.ParamByName(QStringLiteral("veiculo")).SetAsInteger(Veiculo);
    if (texto) {
        if (CampoPesquisa == 1)
            q.ParamByName(QStringLiteral("texto")).SetAsString(TextoPesquisa + u'%');
        else if (CampoPesquisa == 8)
            q.ParamByName(QStringLiteral("texto")).SetAsString(TextoPesquisa);
        else
            q.ParamByName(QStringLiteral("numero")).SetAsInteger(TextoPesquisa.trimmed().toInt());
    }
    if (condicaoData.contains(QLatin1String(":dt_ini")))
        q.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(FromQDate(DataIni));
    if (condicaoData.contains(QLatin1String(":dt_prox")))
        q.ParamByName(QStringLiteral("dt_prox"))
            .SetAsDateTime(FromQDate((OperadorData == u"between" ? DataFin : DataIni).addDays(1)));
}

// ---- printed documents ----------------------------------------------------

QByteArray TOrdens_Entrega::RomaneioBytes(bool ComControle) {
    TRomaneio_Entrega romaneio(*this);
    TMemoryStream destino;
    romaneio.Gerar(destino, ComControle);
    return destino.Bytes();
}

QList<QStringList> TOrdens_Entrega::RomaneioPaginas() {
    // The printer's version marks where pages end; its set-up lines go.
    QStringList linhas = Cp1252::Decode(RomaneioBytes(true)).split(QStringLiteral("\r\n"));
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    while (!linhas.isEmpty() && linhas.first().startsWith(QChar(0x1B))) linhas.removeFirst();
    QList<QStringList> paginas{QStringList()};
    for (const QString& l : linhas) {
        if (l == QString(QChar(12)))
            paginas.append(QStringList());
        else
            paginas.last() << l;
    }
    return paginas;
}

QString TOrdens_Entrega::TituloRomaneio() {
    if (!cdsDados.Active() || cdsDados.IsEmpty() || cdsDados.FieldByName(QStringLiteral("id")).IsNull())
        return QString::fromUtf8("Romaneio de Carga - Ordem de Entrega (não gravada)");
    return QString::fromUtf8("Romaneio de Carga - Ordem de Entrega Nº %1")
        .arg(cdsDados.FieldByName(QStringLiteral("id")).AsInteger(), 6, 10, QLatin1Char('0'));
}

void TOrdens_Entrega::ImprimirRomaneio(const QString& Arquivo, bool ComControle) {
    GravarArquivo(Arquivo, RomaneioBytes(ComControle));
}

QByteArray TOrdens_Entrega::SeparacaoMercadoriaBytes() {
    // The items' sales orders and notes, by id (numbers the object holds,
    // never typed text), in pieces the server's IN list accepts; a note
    // lists its own lines.
    QStringList pedidos, notas;
    {
        TClientDataSet copia;
        copia.CloneCursor(*cdsItens, true);
        for (copia.First(); !copia.Eof(); copia.Next()) {
            if (copia.FieldByName(QStringLiteral("nota_id")).IsNull()) continue;
            const QString id = QString::number(copia.FieldByName(QStringLiteral("nota_id")).AsInteger());
            (Texto(copia.FieldByName(QStringLiteral("tipo_item"))) == u"N" ? notas : pedidos) << id;
        }
    }
    const auto lista = [](const QString& Coluna, const QStringList& Ids) {
        QStringList partes;
        for (qsizetype i = 0; i < Ids.size(); i += 1000)
            partes << Coluna + QStringLiteral(" in (") + Ids.mid(i, 1000).join(u',') + u')';
        return partes.isEmpty() ? Coluna + QStringLiteral(" in (0)") : partes.join(QStringLiteral(" or "));
    };
    IConsultaPtr q = NovaConsultaNoContexto();
    q->GetSQL().SetText(
        QStringLiteral("select produto_id, areferencia, adescricao, alocalizacao, aunidade, sum(qtde) sum_qtde from ("
                       "select ip.produto_id, p.areferencia, p.adescricao, p.alocalizacao, p.aunidade, ip.qtde "
                       "from itemspedido ip inner join pedidos pd on (ip.pedido_id = pd.id) "
                       "inner join produtos p on (ip.produto_id = p.acodproduto and p.acodempresa = pd.acodempresa) "
                       "where (") +
        lista(QStringLiteral("pd.id"), pedidos) +
        QStringLiteral(") union all "
                       "select ni.acodproduto, p.areferencia, p.adescricao, p.alocalizacao, p.aunidade, ni.nqtde "
                       "from notas_items ni inner join notas n on (ni.nota_id = n.id) "
                       "inner join produtos p on (ni.acodproduto = p.acodproduto and p.acodempresa = n.acodempresa) "
                       "where (") +
        lista(QStringLiteral("n.id"), notas) +
        QStringLiteral(")) group by produto_id, areferencia, adescricao, alocalizacao, aunidade "
                       "order by adescricao"));
    q->Open();

    const TEmpresaImpressa empresa = EmpresaImpressa();
    const QString agora = FormatDateTime(QStringLiteral("dd/mm/yy hh:nn"), Relogio());
    const QString divisa = QStringLiteral(
        "+------------+--------------------------------+--------------------------------------------+"
        "----------------------+----+------------+");
    TEscritor e;
    e.Bytes("\x1B\x40\x1Bx\x00\x1B\x32\x1B\x43\x42\x1B\x4F\x1B\x50\x0F", 15);
    int pagina = 1;
    int linhas = 0;
    int produtos = 1;
    for (q->First(); !q->Eof(); q->Next()) {
        if (linhas == 0) {
            e.Linha(u'+' + QString(131, u'-') + u'+');
            e.Linha(Format(QStringLiteral("| %-106.106s DATA  : %s |"), {empresa.RazaoSocial, agora}));
            e.Linha(Format(QStringLiteral("| %-106.106s PAGINA:          %5.5d |"), {empresa.Endereco, pagina}));
            e.Linha(QStringLiteral("| ") +
                    QStringLiteral("RELACAO DE MERCADORIAS PARA SEPARACAO").leftJustified(129, u' ') +
                    QStringLiteral(" |"));
            e.Linha(Format(QStringLiteral("| %-129.129s |"),
                           {QStringLiteral("Ordem de Entrega: ") + Texto(cdsDados.FieldByName(QStringLiteral("id"))) +
                            QStringLiteral(" - ") + Texto(cdsDados.FieldByName(QStringLiteral("adescricao")))}));
            e.Linha(divisa);
            e.Linha(QStringLiteral("| CODIGO     | REFERENCIA                     | DESCRICAO                        "
                                   "          | LOCALIZACAO          | UN |       QTDE |"));
            e.Linha(divisa);
            linhas = 8;
            ++pagina;
        }
        const auto c = [&q](int i) { return q->Fields()[i].AsString().trimmed(); };
        e.Linha(Format(QStringLiteral("| %-10.10s | %-30.30s | %-42.42s | %-20.20s | %2.2s | %10.10s |"),
                       {c(0), c(1), c(2), c(3), c(4), FloatToStr(q->Fields()[5].AsFloat())}));
        ++linhas;
        ++produtos;
        if (linhas == 55) {
            e.Linha(divisa);
            e.Bytes("\x0C", 1);
            linhas = 0;
        }
    }
    e.Linha(divisa);
    e.Linha(QStringLiteral("QTDE ITEMS:  ") + QString::number(produtos - 1));
    e.Bytes("\x1B\x12", 2);
    return e.Resultado();
}

void TOrdens_Entrega::ImprimirSeparacaoMercadoria() { EnviarAImpressora(SeparacaoMercadoriaBytes()); }

void TOrdens_Entrega::ImprimirRomaneioDireto() { EnviarAImpressora(RomaneioBytes(true)); }

// ---- the delivery slip ----------------------------------------------------

TRomaneio_Entrega::TRomaneio_Entrega(TOrdens_Entrega& Ordem) : FOrdem(Ordem) {
    // Two lines an item (its row and where to deliver it): 21 items fill
    // the 42 lines of a page.
    SetLinhasPorPagina(21);
    FItens.CloneCursor(Ordem.GetItens(), true);
    FItens.First();
    FTotalItens = Ordem.QtdPedidos();
    FValorTotal = Ordem.SumVr_PedTexto();
    const TEmpresaImpressa empresa = EmpresaImpressa();
    FEmpresa = empresa.RazaoSocial;
    FCNPJ = MascararCNPJ(empresa.CNPJ);
    FEndereco = empresa.Endereco + u' ' + empresa.Bairro + u' ' + empresa.Cidade + u' ' + empresa.UF;
    const struct {
        const char* Titulo;
        TTipoDados_Coluna_RC Tipo;
        int Decimais;
        TColuna_RC::TAlinhamento Alinhamento;
        int Largura;
    } colunas[] = {{"PEDIDO", ::dtInteger, 6, TColuna_RC::taCenter, 6},
                   {"CLIENTE", ::dtString, 0, TColuna_RC::taLeftJustify, 29},
                   {"VALOR", ::dtNumeric, 2, TColuna_RC::taRightJustify, 10},
                   {"FORMA PGTO", ::dtString, 0, TColuna_RC::taLeftJustify, 11},
                   {"EMISSAO", ::dtDateTime, 0, TColuna_RC::taLeftJustify, 8}};
    for (const auto& c : colunas) {
        TColuna_RC& coluna = Colunas().Add();
        coluna.SetTitle(QString::fromLatin1(c.Titulo));
        coluna.SetDataType(c.Tipo);
        coluna.SetDecimals(c.Decimais);
        coluna.SetAlignment(c.Alinhamento);
        coluna.SetWidth(c.Largura);
    }
    Colunas().Items(4).SetDateTimeFormat(QStringLiteral("dd/mm/yy"));
}

void TRomaneio_Entrega::ImprimirCabecalhoRelatorio() {
    // Line spacing, draft quality, no condensed print: three control lines.
    EscreverLinha(QString::fromLatin1("\x1B\x32"));
    EscreverLinha(QString::fromLatin1("\x1B\x43\x42"));
    EscreverLinha(QString(QChar(0x1B)) + u'x' + QChar(0));
}

void TRomaneio_Entrega::ImprimirCabecalhoPagina() {
    TDataSet& o = FOrdem.GetDataSet();
    const auto campo = [&o](const char* c) { return VarToStr(o.FieldByName(QString::fromLatin1(c)).Value()).trimmed(); };
    const auto inteiro = [&o](const char* c) { return o.FieldByName(QString::fromLatin1(c)).AsInteger(); };
    const QString observacoes = o.FieldByName(QStringLiteral("observacoes")).AsString();
    EscreverLinha(u'+' + QString(78, u'-') + u'+');
    EscreverLinha(Format(QStringLiteral("| %-52.52s  DATA  : %s |"),
                         {FEmpresa, FormatDateTime(QStringLiteral("dd/mm/yy hh:nn"), FOrdem.Relogio())}));
    EscreverLinha(Moldura(QStringLiteral("Endereco  :") + FEndereco));
    // A line of its own: after a long legal name the number would be cut.
    EscreverLinha(Moldura(QStringLiteral("CNPJ      :") + FCNPJ));
    EscreverLinha(Moldura(QStringLiteral("Ordem No    :") + Format(QStringLiteral("%.6d"), {inteiro("id")}) +
                          u' ' + campo("adescricao")));
    EscreverLinha(Moldura(QStringLiteral("Motorista   :") + Format(QStringLiteral("%.3d"), {inteiro("cod_motorista")}) +
                          u' ' + campo("nome_motorista")));
    EscreverLinha(Moldura(QStringLiteral("Veiculo     :") + Format(QStringLiteral("%.3d"), {inteiro("cod_veiculo")}) +
                          u' ' + campo("desc_veiculo")));
    EscreverLinha(Moldura(QStringLiteral("Valor Total :R$ ") + FValorTotal));
    EscreverLinha(Moldura(QStringLiteral("Observacao  :") + observacoes.left(62)));
    EscreverLinha(Moldura(QString(13, u' ') + observacoes.mid(62, 62)));
    EscreverLinha(Moldura(QStringLiteral(" ")));
    const QString titulo = QStringLiteral("ROMANEIO DE CARGA");
    const int esquerda = (80 - titulo.size()) / 2;
    EscreverLinha(Moldura((QString(esquerda, u' ') + titulo).leftJustified(80, u' ')));
}

void TRomaneio_Entrega::ImprimirLinhaDetalhe() {
    TRelatorio_Colunar::ImprimirLinhaDetalhe();
    if (!FEntregaItem.isEmpty()) EscreverLinha(FEntregaItem);
}

void TRomaneio_Entrega::ImprimirRodapePagina() {
    TRelatorio_Colunar::ImprimirRodapePagina();
    EscreverLinha(Format(QStringLiteral("| %-32.32s Qtde Ped/Pag: %4.4s     Qtde Total Ped: %4.4s |"),
                         {QString(), Format(QStringLiteral("%.4d"), {FItensPagina}),
                          Format(QStringLiteral("%.4d"), {FTotalItens})}));
    FItensPagina = 0;
    EscreverLinha(u'+' + QString(78, u'-') + u'+');
}

bool TRomaneio_Entrega::ProximoRegistro() {
    TClientDataSet& itens = FItens;
    const auto valor = [&itens](const char* c) { return itens.FieldByName(QString::fromLatin1(c)).Value(); };
    Colunas().Items(0).SetValue(valor("num_ped"));
    Colunas().Items(1).SetValue(valor("nome_cliente"));
    Colunas().Items(2).SetValue(valor("valor"));
    Colunas().Items(3).SetValue(valor("forma_pagamento"));
    Colunas().Items(4).SetValue(valor("dataemissao"));
    FEntregaItem.clear();
    if (!itens.Eof()) {
        const auto texto = [&itens](const char* c) {
            return VarToStr(itens.FieldByName(QString::fromLatin1(c)).Value()).trimmed();
        };
        QStringList partes;
        for (const QString& p : {texto("aendereco"), texto("abairro")})
            if (!p.isEmpty()) partes << p;
        QString cidade = texto("acidade");
        if (!texto("auf").isEmpty()) cidade += (cidade.isEmpty() ? QString() : QStringLiteral("/")) + texto("auf");
        if (!cidade.isEmpty()) partes << cidade;
        const QString cep = texto("acep");
        if (cep.size() == 8) partes << QStringLiteral("CEP ") + cep.left(5) + u'-' + cep.mid(5);
        // Cut to the room there is, without a separator left dangling.
        QString endereco = partes.join(QStringLiteral(", "));
        if (endereco.size() > 55) {
            endereco.truncate(55);
            while (endereco.endsWith(u',') || endereco.endsWith(u' ')) endereco.chop(1);
        }
        // Nothing known of where it goes: no line to print.
        if (!partes.isEmpty() || !texto("afone").isEmpty())
            FEntregaItem = QStringLiteral("|  ") + endereco.leftJustified(55, u' ', true) +
                           QStringLiteral(" Fone: ") + texto("afone").leftJustified(13, u' ', true) +
                           QStringLiteral(" |");
    }
    ++FItensPagina;
    itens.Next();
    return !itens.Eof();
}
