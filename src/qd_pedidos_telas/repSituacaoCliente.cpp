/*
 * Builds a customer report out of fixed-width text lines, where "<h1>" and "<b>" at the start of a
 * line mark titles and bold rows. Imprimir creates the report, stores the customer code and opens
 * the preview; qrGenericoBeforePrint sets up the customer query, and GerarLinhas joins the
 * sections into the band's lines. Each section method runs its own query for CodCliente and
 * returns its lines, or an empty list when it has nothing to print. Only GerarDadosCliente raises
 * an error instead, when the customer does not exist. Header and row formats are separate strings
 * and must keep equal column widths.
 */
#include "repSituacaoCliente.h"

#include <dmPedidos.h>

#include <Currency.h>
#include <Forms.h>
#include <Math.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uUtilidadesImpressao.h>

#include <QRegularExpression>

namespace repSituacaoCliente_impl {

// With nobody logged in the answer is false, so the sections behind a permission are left out.
bool PodeAcessar(const char* Programa) {
    return UsuarioLogado && UsuarioLogado->Permissoes().PodeAcessar(QString::fromLatin1(Programa));
}

// Opens a statement whose single parameter is the customer code and returns it on its first row,
// ready for an Eof test or a loop. Parametro must match the placeholder in Sql, as some statements
// here say :cliente_id and others :acodcliente.
IConsultaPtr Abrir(const QString& Sql, int Cliente, const QString& Parametro = QStringLiteral("cliente_id")) {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(Sql);
    Q->ParamByName(Parametro).SetAsInteger(Cliente);
    Q->Open();
    return Q;
}

// The dashes under a header: one run per placeholder of Formato, as wide as
// it, two blanks first.
QString Tracos(const QString& Formato) {
    // Takes the width right after the percent sign and skips the precision after the dot:
    // "%-17.17s %12.12s" gives 17 dashes, a blank and 12 dashes. A placeholder without a width,
    // such as "%s", gets no dashes.
    static const QRegularExpression campo(QStringLiteral("%-?(\\d+)"));
    QStringList grupos;
    for (auto it = campo.globalMatch(Formato); it.hasNext();) grupos << QString(it.next().captured(1).toInt(), u'-');
    return QStringLiteral("  ") + grupos.join(u' ');
}

// A section: title, bold header and dashes, then the rows; nothing without rows.
QStringList Secao(const QString& Titulo, const QString& FormatoCabecalho, const QList<TVarRec>& Cabecalho,
                  const QStringList& Linhas) {
    // The empty list adds nothing when GerarLinhas appends it, so a section without rows leaves no
    // title and no blank line.
    if (Linhas.isEmpty()) return {};
    const QString formato = FormatoCabecalho.mid(3);  // without "<b>"
    return QStringList{QString(), QStringLiteral("<h1>") + Titulo, Format(FormatoCabecalho, Cabecalho),
                       Tracos(formato)} +
           Linhas;
}

// Only "T" counts as yes; a null or any other value prints as "Não".
QString SimNao(TField& Campo) { return Campo.AsString() == u"T" ? QStringLiteral("Sim") : QStringLiteral("Não"); }

// A null date prints as an empty text, which the callers' formats pad to the column width.
QString Data(TField& Campo) {
    return Campo.IsNull() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), Campo.AsDateTime());
}

}  // namespace repSituacaoCliente_impl

using namespace repSituacaoCliente_impl;

TqrSituacaoCliente::TqrSituacaoCliente() {
    // The layouts are wide (the account row alone takes 129 characters), so a larger size needs a
    // check against the page width.
    SetTamanhoFonte(7);
    SetTamanhoFonteTitulo(8);
}

// The report object lives only for this call. CodCliente is set before the preview because the
// before-print handler and all the sections read it.
void TqrSituacaoCliente::Imprimir(int CodCliente) {
    auto relatorio = std::make_unique<TqrSituacaoCliente>();
    ConfigurarImpressoraRelatorio(*relatorio, QString());
    relatorio->CodCliente = CodCliente;
    relatorio->SetTitulo(QStringLiteral("SITUAÇÃO DO CLIENTE"));
    relatorio->PreviewModal();
}

void TqrSituacaoCliente::qrGenericoBeforePrint(bool& PrintReport) {
    // One customer row, so the lines print once.
    qryDados.Close();
    // This row only drives the printing; the customer data on paper comes from the separate query
    // in GerarDadosCliente. Text and parameter are set before the base handler runs.
    qryDados.SQL().SetText(QStringLiteral("select * from cliente where acodcliente = :acodcliente"));
    qryDados.ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
    TqrCustomRelatorioTextual::qrGenericoBeforePrint(PrintReport);
}

// The order of the calls is the order on paper. The customer data come first, so an unknown
// customer stops the report before any other section is queried. The financial permission is
// tested twice because the overdue titles stand after the purchases, away from the other two
// financial sections.
void TqrSituacaoCliente::GerarLinhas() {
    QStringList linhas = GerarDadosCliente();
    linhas << GerarDadosConta();
    if (PodeAcessar("ABA_FINAC_STCLI")) linhas << GerarResumoTitulos() << GerarSituacaoFinanceira();
    linhas << GerarMediaUltimosMeses() << GerarMediaCompras() << GerarHistoricoCompras();
    if (PodeAcessar("ABA_CP_FP_STCLI")) linhas << GerarComprasPorFormaPgto();
    if (PodeAcessar("ABA_FINAC_STCLI")) linhas << GerarTitulosEmAtraso();
    linhas << GerarPedidosPendentes();
    qrsStringsBand->Items = linhas;
}

QStringList TqrSituacaoCliente::GerarDadosCliente() {
    // Left joins keep a customer who has no carrier or no seller; an inner join would drop the
    // row, and the test below would report the customer as missing.
    IConsultaPtr Q = Abrir(QStringLiteral("select c.*, f.arazaosocial, v.anome nome_vendedor from cliente c \n"
                                          " left join fornecedor f on (c.transportadora_id = f.acodfornecedor) \n"
                                          " left join vendedores v on (c.vendedor_id = v.acodvendedor) \n"
                                          "where acodcliente = :cliente_id"),
                           CodCliente);
    if (Q->Eof()) throw uAppCore::ERecNotFoundError(QStringLiteral("Cliente não localizado ou não cadastrado."));
    const auto F = [&Q](const char* Nome) -> TField& { return Q->FieldByName(QString::fromLatin1(Nome)); };
    // A null document prints as nothing rather than as a mask full of underscores.
    const auto Mascara = [&](const char* Nome, const char* Formato) {
        return F(Nome).IsNull() ? QString() : AplicarMascara(QString::fromLatin1(Formato), F(Nome).AsString());
    };
    // Code 12 with the name Ana gives "00012 - Ana". A null code reads as 0 and prints nothing,
    // which leaves out the separator as well.
    const auto CodigoNome = [&](const char* Codigo, const char* Nome) {
        return F(Codigo).AsInteger() > 0 ? Format(QStringLiteral("%.5d"), {F(Codigo).AsInteger()}) +
                                               QStringLiteral(" - ") + F(Nome).AsString()
                                         : QString();
    };
    // Formats such as "%-30.30s" both pad and cut to 30 characters, so the next label starts at
    // the same column whatever the value's length. The name, the nickname, the address and the
    // notes have no such limit.
    return {
        QStringLiteral("<h1>Dados do Cliente"),
        Format(QStringLiteral("  Cliente      : %.6d - %s              Apelido: %s"),
               {F("acodcliente").AsInteger(), F("anome").AsString(), F("aapelido").AsString()}),
        QStringLiteral("  Endereço     : ") +
            MontarEndereco(F("aendereco"), F("nnumero"), F("abairro"), F("acidade"), F("auf"), F("acep")),
        Format(QStringLiteral("  Fone         : %-30.30s             Fax: %-30.30s Celular: %-40.40s"),
               {F("afone").AsString(), F("afax").AsString(), F("acelular").AsString()}),
        Format(QStringLiteral("  E-Mail       : %-30.30s     E-Mail NF-e: %-40.40s    Site: %-40.40s "),
               {F("aemail").AsString(), F("email_nfe").AsString(), F("asite").AsString()}),
        Format(QStringLiteral("  CNPJ         : %-20.20s     IE: %-20.20s    CPF: %-20.20s RG: %-20.20s "),
               {Mascara("acgc", "99.999.999/9999-99;0;_"), F("acgf").AsString(), Mascara("acpf", "999.999.999-99;0;_"),
                F("arg").AsString()}),
        Format(QStringLiteral("  Data Nasc.   : %-40.40s   Data Cadastro: %-40.40s"),
               {Data(F("dnascimento")), Data(F("dcadastro"))}),
        Format(
            QStringLiteral("  Tipo         : %-40.40s   Tipo Cadastro: %-30.30s Tabela de Preços: %-31.31s"),
            {F("atipo").AsString() == u"F" ? QStringLiteral("Física") : QStringLiteral("Jurídica"),
             DescricaoTipoCadastro(F("tipo_cadastro").AsString()), DescricaoTabelaPreco(F("classe_abc").AsString())}),
        Format(QStringLiteral("  Órgão Público: %-40.40s   Inativo      : %-12.12s "),
               {SimNao(F("lorgao_pub")), SimNao(F("linativo"))}),
        Format(QStringLiteral("  Vendedor     : %-40.40s   Transportador: %-60.60s"),
               {CodigoNome("vendedor_id", "nome_vendedor"), CodigoNome("transportadora_id", "arazaosocial")}),
        QStringLiteral("  Observações  : ") + F("observacoes").AsString(),
    };
}

// Prints one row, the first that the query returns, and nothing for a customer without an account.
// The available balance is worked out in the statement: a limit of 1000 and a balance of 300 give
// 700.
QStringList TqrSituacaoCliente::GerarDadosConta() {
    IConsultaPtr Q = Abrir(QStringLiteral("select nome, saldo, limite, (limite - saldo) saldo_disponivel, \n"
                                          " check_limite, datacriacao, data_ult_mov, permite_saldo_negat, bloqueada, "
                                          "motivo \n"
                                          "from contas \n"
                                          "where cliente_id = :cliente_id "),
                           CodCliente);
    if (Q->Eof()) return {};
    const auto F = [&Q](const char* Nome) -> TField& { return Q->FieldByName(QString::fromLatin1(Nome)); };
    return Secao(QStringLiteral("Dados da Conta"),
                 QStringLiteral("<b>  %-17.17s %12.12s %12.12s %12.12s %10.10s %-10.10s %-13.13s %-5.5s %-28.28s"),
                 {QStringLiteral("Nome"), QStringLiteral("Saldo"), QStringLiteral("Limite"),
                  QStringLiteral("Saldo Disp."), QStringLiteral("Checa Lim"), QStringLiteral("Dt Criação"),
                  QStringLiteral("Perm Sdo Neg."), QStringLiteral("Bloq."), QStringLiteral("Motivo")},
                 {Format(QStringLiteral("  %-17.17s %12.2n %12.2n %12.2n %10.10s %-10.10s %13.13s %5.5s %28.28s"),
                         {F("nome").AsString(), F("saldo").AsFloat(), F("limite").AsFloat(),
                          F("saldo_disponivel").AsFloat(), SimNao(F("check_limite")), Data(F("datacriacao")),
                          SimNao(F("permite_saldo_negat")), SimNao(F("bloqueada")), F("motivo").AsString()})});
}

QStringList TqrSituacaoCliente::GerarResumoTitulos() {
    // The common start of the two settled-title queries (status 'B'); each adds its own date test
    // and closes the where clause. A title paid on its due day counts as paid on time.
    const QString pagos = QStringLiteral(
        "select count(*) as qtd, sum(valor_pago) as valor from contasreceber where (cliente_id = :acodcliente) and   "
        "(status = 'B') and   ");
    // The third query counts open titles due today or later, so open titles already past due are
    // not in this summary. It compares data_vencto_real, while GerarTitulosEmAtraso lists by
    // data_vencto.
    const std::pair<const char*, QString> consultas[] = {
        {"Pagos em dia:", pagos + QStringLiteral("(data_vencto_real >= data_pgto) ")},
        {"Pagos com Atraso:", pagos + QStringLiteral("(data_vencto_real < data_pgto) ")},
        {"Títulos à Vencer:",
         QStringLiteral("select count(*) as qtd, sum(valor_nominal) as valor from contasreceber where (cliente_id = "
                        ":acodcliente) and   (status = 'A') and   (data_vencto_real >= current_date) ")},
    };
    QStringList linhas;
    for (const auto& [rotulo, sql] : consultas) {
        IConsultaPtr Q = Abrir(sql, CodCliente, QStringLiteral("acodcliente"));
        // An aggregate without group by returns one row even when no title matches, so such a line
        // prints with the quantity 00000 and the value 0.00.
        if (Q->Eof()) continue;
        linhas << Format(QStringLiteral("  %-20.20s %5.5s %12.2n"),
                         {QString::fromUtf8(rotulo),
                          FormatFloat(QStringLiteral("00000"), Q->FieldByName(QStringLiteral("qtd")).AsFloat()),
                          Q->FieldByName(QStringLiteral("valor")).AsFloat()});
    }
    if (linhas.isEmpty()) return {};
    // Built by hand instead of through Secao, since the label column has neither a heading nor
    // dashes. The blanks match the row format: 2 + 20 + 1 = 23 characters before the quantity, so
    // a change of width there must be repeated here.
    return QStringList{QString(), QStringLiteral("<h1>Resumo dos Títulos "),
                       QStringLiteral("<b>                        Qtde        Valor"),
                       QStringLiteral("                       ----- ------------")} +
           linhas;
}

// Reads one row of the procedure situacao_cliente_cr. Headings and values are two parallel lists
// of ten, five fixed columns and five slots, and must be filled in the same order.
QStringList TqrSituacaoCliente::GerarSituacaoFinanceira() {
    IConsultaPtr Q = Abrir(QStringLiteral("select * from situacao_cliente_cr(:cliente_id)"), CodCliente);
    if (Q->Eof()) return {};
    QList<TVarRec> cabecalho = {QStringLiteral("Dias Atraso"), QStringLiteral("Em Atraso"),
                                QStringLiteral("Em Protesto"), QStringLiteral("Em Advogado"),
                                QStringLiteral("Devolvidos")};
    QList<TVarRec> valores;
    for (const char* campo : {"dias_atraso", "em_atraso", "em_protesto", "em_advogado", "devolvidos"})
        valores << Q->FieldByName(QString::fromLatin1(campo)).AsString();
    for (int i = 1; i <= 5; ++i) {
        // The slot titles come from the company settings. Without Config the heading is blank, but
        // the value still prints.
        cabecalho << (Config ? Config->GetSituacao(i) : QString());
        valores << Q->FieldByName(QStringLiteral("slot%1").arg(i)).AsString();
    }
    const QString coluna = QStringLiteral(" %-11.11s");
    // The count of 10 is 5 fixed columns plus 5 slots. Another column means another entry in both
    // lists and a higher count in both formats.
    return Secao(QStringLiteral("Situação Financeira"), QStringLiteral("<b> ") + coluna.repeated(10), cabecalho,
                 {Format(QStringLiteral(" ") + QStringLiteral(" %11.11s").repeated(10), valores)});
}

// Writes a statement with one sum per month (m_01 to m_04) and their average. Each :AnoMes_n
// stands in it twice, once in its month and once in the average, and the caller binds it by name.
QString TqrSituacaoCliente::SqlComprasUltimosMeses() {
    QString meses, soma;
    for (int i = 4; i >= 1; --i) {
        // Compares the first seven characters of the sale date as text, "yyyy-mm", so the bound
        // value must have that same form. A note of another month adds 0.
        const QString mes =
            QStringLiteral(
                "sum(case when substring(n.dvenda from 1 for 7) = :AnoMes_%1 then n.valor_contabil else 0 end)")
                .arg(i);
        // The second arg finds %2 because mes has no placeholder left; its own %1 was replaced
        // above.
        meses += QStringLiteral("  %1 m_0%2,\n").arg(mes).arg(i);
        // The first pass opens the parenthesis and the later ones join with a plus; the text after
        // the loop closes it and divides by 4. The divisor is fixed, so 400 bought in a single
        // month gives an average of 100.
        soma += (soma.isEmpty() ? QStringLiteral("  (") : QStringLiteral(" +\n   ")) + mes;
    }
    return QStringLiteral("select\n") + meses + soma +
           QStringLiteral(
               ") / 4 media\n"
               "from\n"
               "  notas n\n"
               "  inner join tipos_nota tn on (n.tipo_nota_id = tn.id)\n"
               "where\n"
               "  n.acodcliente = :acodcliente and atipo = '01' and n.tipo = 'S'\n"
               "  and n.astatus in ('E','T')\n"
               "order by 1 desc");
}

// Does not use Abrir, because four month parameters have to be bound besides the customer.
QStringList TqrSituacaoCliente::GerarMediaUltimosMeses() {
    IConsultaPtr Q = ConsultaFactory->NovaConsulta();
    Q->GetSQL().SetText(SqlComprasUltimosMeses());
    // Read once, so parameters and headings refer to the same day even if midnight passes
    // meanwhile.
    const TDateTime hoje = Date();
    QList<TVarRec> cabecalho;
    for (int i = 1; i <= 4; ++i) {
        // Month 1 is three months back and month 4 the current one: in June they run from March to
        // June. The unfinished month thus counts in the average. IncMonth shortens the day where
        // needed (31 May less three months falls in February), so no month is skipped.
        Q->ParamByName(QStringLiteral("AnoMes_%1").arg(i))
            .SetAsString(FormatDateTime(QStringLiteral("yyyy-mm"), IncMonth(hoje, i - 4)));
        cabecalho << FormatDateTime(QStringLiteral("mmm/yy"), IncMonth(hoje, i - 4));
    }
    cabecalho << QStringLiteral("Média");
    Q->ParamByName(QStringLiteral("acodcliente")).SetAsInteger(CodCliente);
    Q->Open();
    // The statement is an aggregate and gives a row even without sales, so the section then prints
    // zeros.
    if (Q->Eof()) return {};
    QList<TVarRec> valores;
    // Oldest month first, in the order in which the headings were added above.
    for (const char* campo : {"m_01", "m_02", "m_03", "m_04", "media"})
        valores << Q->FieldByName(QString::fromLatin1(campo)).AsFloat();
    return Secao(QStringLiteral("Média de Compra (Últimos 4 meses)"),
                 QStringLiteral("<b>  %12.12s %12.12s %12.12s %12.12s %12.12s "), cabecalho,
                 {Format(QStringLiteral("  %12.2n %12.2n %12.2n %12.2n %12.2n"), valores)});
}

// Covers the customer's sale notes (atipo '01') with no limit of period. The average here is per
// note, whereas the one in GerarMediaUltimosMeses is per month.
QStringList TqrSituacaoCliente::GerarMediaCompras() {
    IConsultaPtr Q = Abrir(
        QStringLiteral("select max(valor_contabil) as maior,   min(valor_contabil) as menor,  avg(valor_contabil) as "
                       "media,   sum(valor_contabil) as total from notas n inner join tipos_nota t on "
                       "(n.tipo_nota_id = t.id) where (acodcliente = :acodcliente) and (t.atipo = '01')"),
        CodCliente, QStringLiteral("acodcliente"));
    if (Q->Eof()) return {};
    QList<TVarRec> valores;
    for (const char* campo : {"maior", "menor", "media", "total"})
        valores << Q->FieldByName(QString::fromLatin1(campo)).AsFloat();
    return Secao(QStringLiteral("Média de Compras (Maior x Menor)"),
                 QStringLiteral("<b>  %12.12s %12.12s %12.12s %12.12s"),
                 {QStringLiteral("Maior"), QStringLiteral("Menor"), QStringLiteral("Média"), QStringLiteral("Total")},
                 {Format(QStringLiteral("  %12.2n %12.2n %12.2n %12.2n"), valores)});
}

QStringList TqrSituacaoCliente::GerarHistoricoCompras() {
    // The number of rows comes from the local settings, 10 when the key is absent. It is an
    // integer placed in the statement text by arg, not a bound parameter.
    const int maximo = GetLocalConfig().LerInteger(QStringLiteral("performance.max_reg_hist_cli_compras"), 10);
    // Although the join to tipos_nota is a left one, the test on tn.atipo drops notes without a
    // type. The sort is newest first, so "first" keeps the latest sales. A model not in the case
    // gives a null description, which prints blank.
    IConsultaPtr Q = Abrir(QStringLiteral("/* Historico de Compras */\n"
                                          "select first %1 n.id, n.documento, n.dvenda, n.valor_contabil, n.modelo, \n"
                                          "  case n.modelo \n"
                                          "    when '01'  then 'NF1 - Nota Fiscal - Modelo 1' \n"
                                          "    when '02' then 'NFVC - Nota Fiscal ao Consumidor' \n"
                                          "    when '37'  then 'ECF - Cupom Fiscal' \n"
                                          "    when '55'  then 'NF-e - Nota Fiscal Eletrônica' \n"
                                          "    when '00'  then 'R - Romaneio' \n"
                                          "  end desc_modelo \n"
                                          "from notas n left join tipos_nota tn on (n.tipo_nota_id = tn.id) \n"
                                          "where n.acodcliente = :cliente_id  and tn.atipo = '01' /* apenas venda */ \n"
                                          "  and n.astatus not in ('C','M','D') /* as canceladas não entram */ \n"
                                          // Sorted, not walked down the date index ("+ 0"),
                                          // which reads every note for a customer with few.
                                          "order by n.dvenda + 0 desc ")
                               .arg(maximo),
                           CodCliente);
    QStringList linhas;
    for (; !Q->Eof(); Q->Next())
        linhas << Format(
            QStringLiteral("  %-10.10s %-10.10s %-40.40s %12.2n"),
            {Q->FieldByName(QStringLiteral("documento")).AsString(), Data(Q->FieldByName(QStringLiteral("dvenda"))),
             Q->FieldByName(QStringLiteral("desc_modelo")).AsString(),
             Q->FieldByName(QStringLiteral("valor_contabil")).AsFloat()});
    return Secao(
        QStringLiteral("Histórico de Compras - Últimas 10 Compras"),
        QStringLiteral("<b>  %-10.10s %-10.10s %-40.40s %12.12s"),
        {QStringLiteral("Documento"), QStringLiteral("Data"), QStringLiteral("Modelo"), QStringLiteral("Valor")},
        linhas);
}

// Sums per payment form over sale notes with status E or T, leaving out form '80' and payments
// without a positive value. The rows are added up here for the closing total.
QStringList TqrSituacaoCliente::GerarComprasPorFormaPgto() {
    IConsultaPtr Q =
        Abrir(QStringLiteral(
                  "select fp.descricao, sum(valor_contabil) as total from formas_pgto fp inner join notas_pgtos np "
                  "on (np.pgto_id = fp.codigo) inner join notas n on (n.id = np.nota_id) inner join tipos_nota t "
                  "on (n.tipo_nota_id = t.id) where (np.pgto_id <> '80') and (acodcliente = :cliente_id) and "
                  "(t.atipo = '01') and (n.astatus in ('E','T')) \n  and np.valor > 0 \ngroup by descricao"),
              CodCliente);
    QStringList linhas;
    // Currency adds decimal amounts exactly; the value becomes a double only for formatting.
    Currency total;
    for (; !Q->Eof(); Q->Next()) {
        const Currency valor = Q->FieldByName(QStringLiteral("total")).AsCurrency();
        total += valor;
        linhas << Format(QStringLiteral("  %-30.30s %12.2n"),
                         {Q->FieldByName(QStringLiteral("descricao")).AsString(), valor.ToDouble()});
    }
    // Must stay before the total lines are added: with them the list would no longer be empty, and
    // Secao would print a section holding nothing but a zero total.
    if (linhas.isEmpty()) return {};
    // The empty first text keeps 30 blanks, so the rule stands under the value column alone.
    linhas << Format(QStringLiteral("  %-30.30s %12.12s"), {QString(), QStringLiteral("------------")})
           << Format(QStringLiteral("<b>  %-30.30s %12.2n"), {QStringLiteral("Total"), total.ToDouble()});
    return Secao(QStringLiteral("Compras por Formas de Pagamento"), QStringLiteral("<b>  %-30.30s %12.12s"),
                 {QStringLiteral("Descrição"), QStringLiteral("Valor")}, linhas);
}

// Lists open titles (status 'A') with a due date before today; one that falls due today is not
// listed. Firebird itself reads 'today' as the current date. The left joins keep titles that have
// no note or no order.
QStringList TqrSituacaoCliente::GerarTitulosEmAtraso() {
    IConsultaPtr Q = Abrir(
        QStringLiteral("select cr.id, cr.documento, cr.desdobramento, cr.cliente_id, c.anome nome, cr.data_emissao, "
                       "cr.data_vencto, cr.valor_nominal, n.documento num_nf, p.numero "
                       "from contasreceber cr "
                       " left join cliente c on (cr.cliente_id = c.acodcliente)"
                       " left join notas n on (cr.venda_id = n.id and cr.acodempresa = n.acodempresa)"
                       " left join pedidos p on (p.id = cr.pedido_id and n.acodempresa = p.acodempresa) "
                       " where cr.cliente_id = :cliente_id and cr.status = 'A' and cr.data_vencto < 'today'"),
        CodCliente);
    QStringList linhas;
    for (; !Q->Eof(); Q->Next()) {
        const auto F = [&Q](const char* Nome) -> TField& { return Q->FieldByName(QString::fromLatin1(Nome)); };
        // Code and name fill one heading column: 5 digits, a dash and 35 characters make the 41 of
        // "%-41.41s" below. A title without a matching order prints the number as eleven zeros,
        // since a null reads as 0.
        linhas << Format(QStringLiteral("  %-16.16s %5.5s %.5d-%-35.35s %-10.10s %-10.10s %10.2n %9.9s %.11d"),
                         {F("documento").AsString(), F("desdobramento").AsString(), F("cliente_id").AsInteger(),
                          F("nome").AsString(), Data(F("data_emissao")), Data(F("data_vencto")),
                          F("valor_nominal").AsFloat(), F("num_nf").AsString(), F("numero").AsInteger()});
    }
    return Secao(
        QStringLiteral("Titulos em atraso"),
        QStringLiteral("<b>  %-16.16s %-5.5s %-41.41s %-10.10s %-10.10s %10.10s %9.9s %11.11s"),
        {QStringLiteral("No. Doc."), QStringLiteral("Parc."), QStringLiteral("Cliente"), QStringLiteral("Emissão"),
         QStringLiteral("Vencto."), QStringLiteral("Valor"), QStringLiteral("No. NF"), QStringLiteral("No. Pedido")},
        linhas);
}

// DoRelatorio changes two things: the type descriptions, short for the report and longer
// otherwise, and the parameter name. With true the customer is :cliente_id, with false
// :acodcliente, so the caller must bind the name that goes with its choice. The rest is common to
// both forms, newest order first.
QString TqrSituacaoCliente::SqlPedidosPendentes(bool DoRelatorio) {
    const QString tipos = DoRelatorio ? QStringLiteral(" when 'V' then 'DAV' \n"
                                                       " when 'P' then 'PV' \n"
                                                       " when 'O' then 'ORC PED' \n"
                                                       " when 'X' then 'ORC SERV' \n"
                                                       " when 'R' then 'OS SERV' \n"
                                                       " when 'S' then 'OS PED' end desc_tipo, \n")
                                      : QStringLiteral(" when 'V' then 'DAV'\n"
                                                       " when 'P' then 'Pré-Venda'\n"
                                                       " when 'R' then 'OS Service'\n"
                                                       " when 'X' then 'Orçamento Service'\n"
                                                       " when 'O' then 'Orçamento Pedido'\n"
                                                       " when 'S' then 'OS Pedido' end desc_tipo,\n");
    return QStringLiteral("select p.id pedido_id, p.numero, p.status, p.nomecliente, p.dataemissao, case p.tipo\n") +
           tipos +
           QStringLiteral("     p.status, v.aapelido, p.valorpedido, p.formapgto, p.cliente_id,\n"
                          "    p.acodbanco, p.observacao, p.lfaturado, f.descricao desc_pgto, p.tipo\n"
                          "    from pedidos p left join vendedores v on (p.vendedor_id = v.acodvendedor)\n"
                          "     left join formas_pgto f on (p.formapgto = f.codigo)\n"
                          "     left join pedidos_unificados pu on (p.id = pu.pedido_id)\n"
                          "     left join pedidos_unificados pu2 on (p.id = pu2.pedido_id_orig)\n"
                          "    where p.status in ('A', 'P', 'I')\n"
                          "     and p.cliente_id = :") +
           (DoRelatorio ? QStringLiteral("cliente_id") : QStringLiteral("acodcliente")) +
           QStringLiteral("\n    order by p.dataemissao desc");
}

QStringList TqrSituacaoCliente::GerarPedidosPendentes() {
    // True goes with Abrir's default parameter name, :cliente_id; with false the name would have
    // to be passed too.
    IConsultaPtr Q = Abrir(SqlPedidosPendentes(true), CodCliente);
    QStringList linhas;
    for (; !Q->Eof(); Q->Next()) {
        const auto F = [&Q](const char* Nome) -> TField& { return Q->FieldByName(QString::fromLatin1(Nome)); };
        // The type is cut to four characters, so "OS PED" prints as "OS P" and "OS SERV" as "OS
        // S". The status letter is turned into its short text before it is cut to 15.
        linhas << Format(QStringLiteral("  %-4.4s %.11d %-35.35s %-13.13s %10.10s %12.2n %-15.15s %-15.15s "),
                         {F("desc_tipo").AsString(), F("numero").AsInteger(), F("nomecliente").AsString(),
                          F("aapelido").AsString(), Data(F("dataemissao")), F("valorpedido").AsFloat(),
                          TBasePedidos::DescricaoStatusAbreviada(F("status").AsString()), F("desc_pgto").AsString()});
    }
    return Secao(QStringLiteral("Pedidos Pendentes"),
                 QStringLiteral("<b>  %-4.4s %-11.11s %-35.35s %-13.13s %-10.10s %12.12s %-15.15s %-15.15s "),
                 {QStringLiteral("Tipo"), QStringLiteral("Número"), QStringLiteral("Nome"), QStringLiteral("Vendedor"),
                  QStringLiteral("Data"), QStringLiteral("Valor"), QStringLiteral("Status"),
                  QStringLiteral("Forma de Pgto")},
                 linhas);
}

// Joins the parts that are not blank into one line. For example "Rua A", 10, "Centro", "Natal",
// "RN" and "59000000" give "Rua A, 10, Centro - Natal - RN, 59000000".
QString TqrSituacaoCliente::MontarEndereco(TField& Endereco, TField& Numero, TField& Bairro, TField& Cidade, TField& UF,
                                           TField& CEP) {
    QString texto;
    const auto Parte = [&texto](const QString& Valor, const QString& Separador) {
        // The separator belongs to the part before it, so a blank part drops out together with its
        // separator.
        if (!Valor.trimmed().isEmpty()) texto += Valor.trimmed() + Separador;
    };
    // The number travels inside the street's separator: zero or null leaves just the comma, and
    // without a street the number is not printed.
    Parte(Endereco.AsString(), Numero.AsInteger() > 0 ? QStringLiteral(", ") + Numero.AsString() + QStringLiteral(", ")
                                                      : QStringLiteral(", "));
    Parte(Bairro.AsString(), QStringLiteral(" - "));
    Parte(Cidade.AsString(), QStringLiteral(" - "));
    Parte(UF.AsString(), QStringLiteral(", "));
    Parte(CEP.AsString(), QString());
    return texto;
}

// An unknown or empty code gives an empty text, so the label prints with nothing after it.
QString TqrSituacaoCliente::DescricaoTipoCadastro(const QString& Codigo) {
    if (Codigo == u"N") return QStringLiteral("Normal");
    if (Codigo == u"C") return QStringLiteral("Convênio");
    if (Codigo == u"Q") return QStringLiteral("Cheque");
    return QString();
}

// As above, a code other than A, B or C prints blank instead of raising an error.
QString TqrSituacaoCliente::DescricaoTabelaPreco(const QString& Codigo) {
    if (Codigo == u"A") return QStringLiteral("Preço A");
    if (Codigo == u"B") return QStringLiteral("Preço B");
    if (Codigo == u"C") return QStringLiteral("Preço de Varejo");
    return QString();
}
