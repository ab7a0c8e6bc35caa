#include "dmCupons_Desconto.h"

#include <Math.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uSQLNegocio.h>

#include <QByteArray>
#include <QRandomGenerator>

TCupons_Desconto::TCupons_Desconto(QObject* Owner, TDBContext Ctx) : TDataSetBizObj(Owner, Ctx) {
    qryDados.Campos = QStringLiteral("c.*, cl.anome");
    qryDados.Tabelas = QStringLiteral("cupons_desconto c left join cliente cl on (c.cod_cliente = cl.acodcliente)");
    qryDados.Ordem = QStringLiteral("c.codigo");
    DefinirAtualizacao(IBUpdateSQL1, QStringLiteral("CUPONS_DESCONTO"),
                       QStringLiteral("CODIGO COD_CLIENTE TIPO VR_CUPOM VR_PEDIDO UTILIZADO COD_USUARIO "
                                      "JUSTIFICATIVA DATA_VENCTO")
                           .split(u' '),
                       QStringLiteral("CODIGO"));
    qryDados.AfterOpen = [this](TDataSet& D) { qryDadosAfterOpen(D); };
    qryDados.OnNewRecord = [this](TDataSet& D) { qryDadosNewRecord(D); };
    qryDados.BeforePost = [this](TDataSet& D) { qryDadosBeforePost(D); };
}

TCupons_Desconto::~TCupons_Desconto() {
    qryDados.AfterOpen = nullptr;
    qryDados.OnNewRecord = nullptr;
    qryDados.BeforePost = nullptr;
}

bool TCupons_Desconto::FindByKey(const QVariant& Key) {
    return AbrirComCondicoes({QStringLiteral("c.codigo = :codigo")},
                             {{QStringLiteral("codigo"), VarToStr(Key).trimmed()}});
}

bool TCupons_Desconto::FindAll(const QString& Ordem, int Opcao) {
    Q_UNUSED(Opcao);
    return AbrirTodos(Ordem);
}

bool TCupons_Desconto::CheckExist(const QVariant& Key) {
    return ExisteChave(QStringLiteral("cupons_desconto"), QStringLiteral("codigo"), VarToStr(Key));
}

int TCupons_Desconto::GetCodCliente() { return FieldByName(QStringLiteral("COD_CLIENTE")).AsInteger(); }

::Currency TCupons_Desconto::GetVrPedido() { return Dinheiro("VR_PEDIDO"); }

TDateTime TCupons_Desconto::GetDataVencto() { return FieldByName(QStringLiteral("DATA_VENCTO")).AsDateTime(); }

void TCupons_Desconto::SetCodigo(const QString& Codigo) { FieldByName(QStringLiteral("CODIGO")).SetAsString(Codigo); }

QString TCupons_Desconto::GerarCodigo() {
    QByteArray aleatorio(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(aleatorio.data()), aleatorio.size() / 4);
    const QString dados = FormatFloat(QStringLiteral("000000"), GetCodCliente()) +
                          QString::number(GetVrPedido().Units() / 100) + DateTimeToStr(Now()) +
                          FormatDateTime(QStringLiteral("dd/mm/yyyy"), GetDataVencto());
    return TCryptService::MD5(dados + QString::fromLatin1(aleatorio.toHex()));
}

// The screen's checks replace the database's required flags.
void TCupons_Desconto::qryDadosAfterOpen(TDataSet& DataSet) {
    for (const auto& Campo : DataSet.Fields()) Campo->SetRequired(false);
    DataSet.FieldByName(QStringLiteral("COD_CLIENTE")).SetDisplayFormat(QStringLiteral("000000"));
    DataSet.FieldByName(QStringLiteral("VR_CUPOM")).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    DataSet.FieldByName(QStringLiteral("VR_PEDIDO")).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    DataSet.FieldByName(QStringLiteral("DATA_VENCTO")).SetDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    DataSet.FieldByName(QStringLiteral("VR_CUPOM")).OnValidate = [this](TField& F) { qryDadosVR_CUPOMValidate(F); };
}

void TCupons_Desconto::qryDadosNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("V"));
    DataSet.FieldByName(QStringLiteral("VR_CUPOM")).SetAsCurrency(::Currency());
    DataSet.FieldByName(QStringLiteral("VR_PEDIDO")).SetAsCurrency(::Currency());
    DataSet.FieldByName(QStringLiteral("UTILIZADO")).SetAsString(QStringLiteral("F"));
    DataSet.FieldByName(QStringLiteral("DATA_VENCTO")).SetAsDateTime(Date());
    if (UsuarioLogado) DataSet.FieldByName(QStringLiteral("COD_USUARIO")).SetValue(UsuarioLogado->GetCodigo());
}

void TCupons_Desconto::qryDadosBeforePost(TDataSet& DataSet) {
    if (DataSet.FieldByName(QStringLiteral("COD_CLIENTE")).IsNull())
        throw uAppCore::EValidationError(QString::fromUtf8("Cliente inválido!"));
    if (DataSet.FieldByName(QStringLiteral("JUSTIFICATIVA")).AsString().trimmed().isEmpty())
        throw uAppCore::EValidationError(QString::fromUtf8("Justificativa inválida!"));
    TField& vencto = DataSet.FieldByName(QStringLiteral("DATA_VENCTO"));
    if (vencto.IsNull() || vencto.AsDateTime() < Date())
        throw uAppCore::EValidationError(QString::fromUtf8("Data de vencimento inválida!"));
    if (DataSet.State() == dsInsert) SetCodigo(GerarCodigo());
}

void TCupons_Desconto::qryDadosVR_CUPOMValidate(TField& Sender) {
    if (Sender.DataSet()->FieldByName(QStringLiteral("TIPO")).AsString() != u"P") return;
    const ::Currency valor = Sender.AsCurrency();
    if (valor < ::Currency() || valor > ::Currency(100))
        throw uAppCore::EValidationError(QString::fromUtf8("Valor Inválido!, deve está entre 0(zero) e 100(cem)"));
}
