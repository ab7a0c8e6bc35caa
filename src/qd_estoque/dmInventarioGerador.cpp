#include "dmInventario.h"

#include <DateUtils.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <uAppCore.h>
#include <uSQLNegocio.h>

#include <QRegularExpression>

namespace uInventario {

QString NomeMes(int Mes) {
    static const char* const nomes[] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                        "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    return Mes >= 1 && Mes <= 12 ? QString::fromLatin1(nomes[Mes - 1]) : QString();
}

QString SomenteAlfanumericos(const QString& Texto) {
    static const QRegularExpression outros(QStringLiteral("[^0-9A-Za-z]"));
    return QString(Texto).remove(outros).toUpper();
}

QString CNPJEmpresa(const QString& Empresa) {
    QString cnpj;
    LerPrimeiroTexto(QStringLiteral("select acgc from cademp where acodemp = :acodemp"),
                     {{QStringLiteral("acodemp"), Empresa}}, cnpj);
    return cnpj.trimmed();
}

bool LerInventario(int Id, QString& Descricao, TDateTime& Data) {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select * from inventarios where id = :id"));
    q->ParamByName(QStringLiteral("id")).SetAsInteger(Id);
    q->Open();
    if (q->IsEmpty()) return false;
    Descricao = q->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    Data = q->FieldByName(QStringLiteral("DATA")).AsDateTime();
    return true;
}

TParamProjecao ValidarProjecao(const IBundle& Parametros) {
    const auto data = [&](const char* Chave, const char* Mensagem) {
        TDateTime valor;
        const QString texto = Parametros.GetString(QString::fromLatin1(Chave));
        if (texto.isEmpty() || !TryStrToDateTime(texto, valor)) throw uAppCore::EValidationError(QString::fromUtf8(Mensagem));
        return valor;
    };
    const TDateTime inicio = data("dt_ini", "Erro: A data inicial informada é inválida");
    TParamProjecao p;
    p.DataFinal = data("dt_fin", "Erro: A data final informada é inválida");
    if (DateOf(p.DataFinal) < DateOf(inicio))
        throw uAppCore::EValidationError(QStringLiteral("Erro: A data final é menor que a data do inventário base"));
    p.Descricao = Parametros.GetString(QStringLiteral("descricao")).trimmed();
    if (p.Descricao.size() < 10)
        throw uAppCore::EValidationError(QStringLiteral("Erro: Informe uma descrição com no mínimo 10 caracteres"));
    p.InventarioBaseId = Parametros.GetInteger(QStringLiteral("inventario_base_id"));
    return p;
}

void SomarAosInventariosPosteriores(IConnectionSession& Sessao, const QString& Empresa, const QString& Produto,
                                    TDateTime Momento, double Quant) {
    IConsultaPtr inventarios = Sessao.NovaConsulta();
    inventarios->GetSQL().SetText(
        QStringLiteral("select id from inventarios where data > :data and acodempresa = :acodempresa"));
    inventarios->ParamByName(QStringLiteral("data")).SetAsDateTime(Momento);
    inventarios->ParamByName(QStringLiteral("acodempresa")).SetAsString(Empresa);
    inventarios->Open();
    IConsultaPtr item = Sessao.NovaConsulta();
    item->GetSQL().SetText(QStringLiteral("update inventarios_items set quant = quant + :quant where acodproduto = "
                                          ":acodproduto and inventario_id = :inventario_id"));
    for (; !inventarios->Eof(); inventarios->Next()) {
        item->ParamByName(QStringLiteral("quant")).SetAsFloat(Quant);
        item->ParamByName(QStringLiteral("acodproduto")).SetAsString(Produto);
        item->ParamByName(QStringLiteral("inventario_id"))
            .SetAsInteger(inventarios->FieldByName(QStringLiteral("ID")).AsInteger());
        item->Execute();
    }
}

}  // namespace uInventario

TGeradorInventarios::TGeradorInventarios(IConnectionSession& Sessao, const QString& Empresa)
    : FSessao(Sessao), FEmpresa(Empresa) {}

TGeradorInventarios::~TGeradorInventarios() = default;

// One statement object for every step, on the caller's session.
TIBSQL& TGeradorInventarios::Sql(const QString& Texto) {
    if (!FSql) {
        FSql = std::make_unique<TIBSQL>();
        FSql->SetDatabase(&FSessao.GetDatabase());
        FSql->SetTransaction(&FSessao.GetTransaction());
    }
    FSql->Close();
    FSql->SQL().SetText(Texto);
    return *FSql;
}

int TGeradorInventarios::NovoId() {
    TIBSQL& q = Sql(QStringLiteral("select gen_id(inventarios_idgen, 1) from rdb$database"));
    q.ExecQuery();
    const int id = q.Fields()[0].AsInteger();
    q.Close();
    return id;
}

void TGeradorInventarios::InserirCabecalho(int Id, const QString& Descricao, TDateTime Data) {
    TIBSQL& q = Sql(QStringLiteral("insert into inventarios (id, acodempresa, descricao, data) "
                                   "values (:id, :acodempresa, :descricao, :data)"));
    q.ParamByName(QStringLiteral("id")).SetAsInteger(Id);
    q.ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    q.ParamByName(QStringLiteral("descricao")).SetAsString(Descricao);
    q.ParamByName(QStringLiteral("data")).SetAsDateTime(Data);
    q.ExecQuery();
}

int TGeradorInventarios::GerarDoEstoque(const QString& Descricao, TDateTime Data) {
    const int id = NovoId();
    InserirCabecalho(id, Descricao, Data);

    // Every product of the company, whatever its type or stock (zero and
    // negative included); a stock never written counts as none.
    TIBSQL& itens = Sql(QStringLiteral(
        "insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant, preco_venda, preco_compra, "
        "preco_custo, preco_contabil, qtde_inicial, qtde_entrada, qtde_saida, qtde_a_faturar, qtde_reservado, "
        "qtde_bloqueado) "
        "select :id, p.acodempresa, p.acodproduto, "
        "coalesce(p.nestoqatual, 0) + coalesce(p.nestoqreserv, 0) + coalesce(p.nestoqbloq, 0), "
        "p.nprecovenda, p.nprecocompra, p.nprecocusto, p.nprecocontabil, 0, 0, 0, 0, "
        "coalesce(p.nestoqreserv, 0), coalesce(p.nestoqbloq, 0) "
        "from produtos p where p.acodempresa = :acodempresa"));
    itens.ParamByName(QStringLiteral("id")).SetAsInteger(id);
    itens.ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    itens.ExecQuery();

    // Goods sold "A Faturar" still belong to the stock until invoiced. Only
    // this company's orders: another company's product of the same code is
    // another product.
    TIBSQL& aFaturar = Sql(QStringLiteral(
        "merge into inventarios_items i "
        "using (select ip.produto_id, sum(ip.qtde) as qtde "
        "         from itemspedido ip "
        "         join pedidos pd on pd.id = ip.pedido_id "
        "         join formas_pgto f on f.codigo = pd.formapgto "
        "        where f.tipo_doc = 'F' and pd.tipo in ('V', 'P') and coalesce(pd.status, '') <> 'C' "
        "          and pd.acodempresa = :acodempresa "
        "        group by ip.produto_id) s "
        "   on i.inventario_id = :id and i.acodproduto = s.produto_id "
        "when matched then update set quant = i.quant + s.qtde, qtde_a_faturar = s.qtde"));
    aFaturar.ParamByName(QStringLiteral("id")).SetAsInteger(id);
    aFaturar.ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    aFaturar.ExecQuery();
    return id;
}

int TGeradorInventarios::GerarProjetado(const QString& Descricao, int InventarioBaseId, TDateTime DataFinal) {
    TIBSQL& base = Sql(QStringLiteral("select * from inventarios where id = :inventario_id"));
    base.ParamByName(QStringLiteral("inventario_id")).SetAsInteger(InventarioBaseId);
    base.ExecQuery();
    if (base.Eof())
        throw uAppCore::ERecNotFoundError(
            Format(QStringLiteral("Inventário base (Id.: %d) não localizado. Verifique e tente novamente"),
                   {InventarioBaseId}));
    const TDateTime inicio = DateOf(base.FieldByName(QStringLiteral("data")).AsDateTime());
    base.Close();
    const TDateTime fim = EndOfTheDay(DataFinal);

    // The work rows of an earlier projection in this transaction (a commit
    // retaining keeps them) would be counted twice.
    Sql(QStringLiteral("delete from tbl_tmp_inventarios_items")).ExecQuery();

    TIBSQL& copia = Sql(QStringLiteral("insert into tbl_tmp_inventarios_items (acodproduto, qtd_ini, qtd_ent, "
                                       "qtd_sai, qtd_fin) select acodproduto, quant, 0, 0, 0 "
                                       "from inventarios_items where inventario_id = :inventario_id"));
    copia.ParamByName(QStringLiteral("inventario_id")).SetAsInteger(InventarioBaseId);
    copia.ExecQuery();

    TIBSQL& movimentos = Sql(QStringLiteral(
        "merge into tbl_tmp_inventarios_items t "
        "using (select acodproduto, sum(qtd_ent) as qtd_ent, sum(qtd_sai) as qtd_sai "
        "         from sp_get_demonst_estoque_nf(:dt_ini, :dt_fin) "
        "        where acodempresa = :acodempresa group by acodproduto) m "
        "   on t.acodproduto = m.acodproduto "
        "when matched then update set qtd_ent = m.qtd_ent, qtd_sai = m.qtd_sai "
        "when not matched then insert (acodproduto, qtd_ini, qtd_ent, qtd_sai, qtd_fin) "
        "  values (m.acodproduto, 0, m.qtd_ent, m.qtd_sai, 0)"));
    movimentos.ParamByName(QStringLiteral("dt_ini")).SetAsDateTime(inicio);
    movimentos.ParamByName(QStringLiteral("dt_fin")).SetAsDateTime(fim);
    movimentos.ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    movimentos.ExecQuery();

    Sql(QStringLiteral("update tbl_tmp_inventarios_items set qtd_fin = qtd_ini + qtd_ent - qtd_sai")).ExecQuery();

    const int id = NovoId();
    InserirCabecalho(id, Descricao, Now());

    TIBSQL& itens = Sql(QStringLiteral(
        "insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant, preco_venda, preco_compra, "
        "preco_custo, preco_contabil, qtde_inicial, qtde_entrada, qtde_saida, qtde_a_faturar, qtde_reservado) "
        "select :id, p.acodempresa, t.acodproduto, t.qtd_fin, p.nprecovenda, p.nprecocompra, p.nprecocusto, "
        "p.nprecocontabil, 0, 0, 0, 0, p.nestoqreserv "
        "from tbl_tmp_inventarios_items t "
        "left join produtos p on p.acodproduto = t.acodproduto and p.acodempresa = :acodempresa "
        "where p.acodempresa = :acodempresa"));
    itens.ParamByName(QStringLiteral("id")).SetAsInteger(id);
    itens.ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    itens.ExecQuery();
    return id;
}

int TGeradorInventarios::GerarInventarioAutomatico() {
    const TDateTime referencia = EndOfTheMonth(IncMonth(Date(), -1));
    Word ano = 0, mes = 0, dia = 0;
    DecodeDate(referencia, ano, mes, dia);

    TIBSQL& conta = Sql(QStringLiteral("select count(ano) from agenda_inventario where ano = :ano and acodempresa = :acodempresa"));
    conta.ParamByName(QStringLiteral("ano")).SetAsInteger(ano);
    conta.ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    conta.ExecQuery();
    const int linhasAno = conta.Fields()[0].AsInteger();
    conta.Close();
    if (linhasAno == 0) {
        TIBSQL& novo = Sql(QStringLiteral("insert into agenda_inventario (ano, ames, anomemes, ddatagerado, "
                                          "acodempresa) values (:ano, :ames, :anomemes, null, :acodempresa)"));
        for (int m = 1; m <= 12; ++m) {
            novo.ParamByName(QStringLiteral("ano")).SetAsInteger(ano);
            novo.ParamByName(QStringLiteral("ames")).SetAsInteger(m);
            novo.ParamByName(QStringLiteral("anomemes")).SetAsString(uInventario::NomeMes(m));
            novo.ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
            novo.ExecQuery();
        }
    }

    TIBSQL& gerado = Sql(QStringLiteral("select bgerado from agenda_inventario where ano = :ano and ames = :ames and acodempresa = :acodempresa"));
    gerado.ParamByName(QStringLiteral("ano")).SetAsInteger(ano);
    gerado.ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    gerado.ParamByName(QStringLiteral("ames")).SetAsInteger(mes);
    gerado.ExecQuery();
    const bool jaGerado = !gerado.Eof() && gerado.Fields()[0].AsString() == u"T";
    gerado.Close();
    if (jaGerado) return -1;

    // With the Brazilian formats the cut falls right after the date.
    const TDateTime agora = Now();
    const QString descricao = Format(QStringLiteral("INVENT.(AUTO) DE %s/%d EM: %s"),
                                     {uInventario::NomeMes(mes), int(ano),
                                      DateToStr(agora) + u' ' + TimeToStr(agora)})
                                  .left(40);
    const int id = GerarDoEstoque(descricao.toUpper(), referencia);

    TIBSQL& marca = Sql(QStringLiteral("update agenda_inventario set ddatagerado = :data, aobservacao = :aobservacao, "
                                       "bgerado = 'T' where ano = :ano and ames = :ames and acodempresa = :acodempresa"));
    marca.ParamByName(QStringLiteral("data")).SetAsDateTime(referencia);
    marca.ParamByName(QStringLiteral("acodempresa")).SetAsString(FEmpresa);
    marca.ParamByName(QStringLiteral("aobservacao")).SetAsString(descricao);
    marca.ParamByName(QStringLiteral("ano")).SetAsInteger(ano);
    marca.ParamByName(QStringLiteral("ames")).SetAsInteger(mes);
    marca.ExecQuery();
    return id;
}
