// A client dataset saved to a file and loaded back: nested rows and the
// change log come back as they were, and a file that cannot be read whole is
// refused before the dataset changes.
#include <DBClient.h>
#include <DataPacketFile.h>
#include <QdTesting.h>

#include <QDate>
#include <QFile>
#include <QFileInfo>

namespace tst_DataPacketFile_impl {

// An order with its items; every payload the rows store, a null included.
class TArquivoTest : public ::testing::Test {
protected:
    TArquivoTest() {
        Criar(Pedidos);
        Pedido(10, QStringLiteral("JOÃO DA SILVA"), {{"PARAFUSO", 2}, {"PORCA", 5}});
        Pedido(20, QStringLiteral("AÇOUGUE SÃO JOSÉ"), {{"ARRUELA", 1}});
        Pedidos.MergeChangeLog();
        // Then changes of every kind, left in the log.
        Pedidos.First();
        Pedidos.Edit();
        Pedidos.FieldByName(QStringLiteral("CLIENTE")).SetAsString(QStringLiteral("JOÃO DA SILVA JR"));
        Pedidos.Post();
        TClientDataSet& itens = Pedidos.NestedDataSet(QStringLiteral("ITENS"));
        itens.Last();
        itens.Delete();
        Pedidos.Post();
        Pedido(30, QStringLiteral("NOVO"), {{"PINO", 7}});
    }
    static void Criar(TClientDataSet& Cds) {
        TFieldDefs& d = Cds.FieldDefs();
        d.Add(QStringLiteral("ID"), ftInteger);
        d.Add(QStringLiteral("CLIENTE"), ftString, 54);
        d.Add(QStringLiteral("TOTAL"), ftBCD, 2);
        d.Add(QStringLiteral("PESO"), ftFloat);
        d.Add(QStringLiteral("EMISSAO"), ftDateTime);
        d.Add(QStringLiteral("IMPRESSO"), ftBoolean);
        d.Add(QStringLiteral("CONTADOR"), ftLargeint);
        d.Add(QStringLiteral("ANEXO"), ftBlob);
        d.Add(QStringLiteral("OBS"), ftMemo);
        TFieldDef& itens = d.AddFieldDef();
        itens.SetName(QStringLiteral("ITENS"));
        itens.SetDataType(ftDataSet);
        itens.ChildDefs().Add(QStringLiteral("PRODUTO"), ftString, 20);
        itens.ChildDefs().Add(QStringLiteral("QTDE"), ftInteger);
        Cds.CreateDataSet();
    }
    void Pedido(int Id, const QString& Cliente, std::initializer_list<std::pair<const char*, int>> Itens) {
        Pedidos.Append();
        Pedidos.FieldByName(QStringLiteral("ID")).SetAsInteger(Id);
        Pedidos.FieldByName(QStringLiteral("CLIENTE")).SetAsString(Cliente);
        Pedidos.FieldByName(QStringLiteral("TOTAL")).SetAsCurrency(Currency::FromUnits(123456789));
        Pedidos.FieldByName(QStringLiteral("PESO")).SetAsFloat(0.1 + Id);
        Pedidos.FieldByName(QStringLiteral("EMISSAO")).SetAsDateTime(TDateTime(46000.75 + Id));
        Pedidos.FieldByName(QStringLiteral("IMPRESSO")).SetAsBoolean(Id == 20);
        Pedidos.FieldByName(QStringLiteral("CONTADOR")).SetValue(qint64(1) << (30 + Id / 10));
        if (Id != 20) Pedidos.FieldByName(QStringLiteral("ANEXO")).SetValue(QByteArray("\0\1\xff", 3));
        TClientDataSet& itens = Pedidos.NestedDataSet(QStringLiteral("ITENS"));
        for (const auto& [produto, qtde] : Itens) {
            itens.Append();
            itens.FieldByName(QStringLiteral("PRODUTO")).SetAsString(QString::fromLatin1(produto));
            itens.FieldByName(QStringLiteral("QTDE")).SetAsInteger(qtde);
            itens.Post();
        }
        Pedidos.Post();
    }
    // Every row, its nested rows and the log, as text.
    static QString Retrato(TClientDataSet& Cds) {
        QStringList out;
        out << QStringLiteral("log=%1").arg(Cds.ChangeCount());
        TClientDataSet& itens = Cds.NestedDataSet(QStringLiteral("ITENS"));
        for (Cds.First(); !Cds.Eof(); Cds.Next()) {
            QStringList row;
            for (const auto& f : Cds.Fields())
                if (f->DataType() != ftDataSet)
                    row << (f->IsNull() ? QStringLiteral("<null>") : f->AsVariant().toString());
            row << QString::number(int(Cds.UpdateStatus()));
            for (itens.First(); !itens.Eof(); itens.Next())
                row << itens.FieldByName(QStringLiteral("PRODUTO")).AsString() + u'*' +
                           itens.FieldByName(QStringLiteral("QTDE")).AsString() + u'/' +
                           QString::number(int(itens.UpdateStatus()));
            out << row.join(u'|');
        }
        return out.join(u'\n');
    }
    TClientDataSet Pedidos;
    QdTeste::TPastaTemporaria Pasta;
};

TEST_F(TArquivoTest, NestedRowsAndTheChangeLogComeBackAsTheyWere) {
    const QString arquivo = Pasta.Arquivo(QStringLiteral("pedidos"));
    Pedidos.SaveToFile(arquivo);
    const QString antes = Retrato(Pedidos);

    TClientDataSet lido;
    lido.LoadFromFile(arquivo);
    EXPECT_EQ(Retrato(lido), antes);
    EXPECT_TRUE(antes.contains(QStringLiteral("JOÃO DA SILVA JR"))) << antes.toStdString();

    // The originals came too: undoing the log gives the merged state back.
    lido.CancelUpdates();
    Pedidos.CancelUpdates();
    EXPECT_EQ(Retrato(lido), Retrato(Pedidos));
    lido.First();
    EXPECT_EQ(lido.FieldByName(QStringLiteral("CLIENTE")).AsString(), QStringLiteral("JOÃO DA SILVA"));
    EXPECT_EQ(lido.NestedDataSet(QStringLiteral("ITENS")).RecordCount(), 2);
    EXPECT_EQ(lido.RecordCount(), 2);
}

// The note being typed stays in edit state; saving posts it so that nothing
// typed is left out of the file.
TEST_F(TArquivoTest, APendingEditIsPostedIntoTheFile) {
    Pedidos.Last();
    Pedidos.Edit();
    Pedidos.FieldByName(QStringLiteral("OBS")).SetAsString(QStringLiteral("entregar à tarde"));
    const QString arquivo = Pasta.Arquivo(QStringLiteral("pedidos"));
    Pedidos.SaveToFile(arquivo);
    TClientDataSet lido;
    lido.LoadFromFile(arquivo);
    lido.Last();
    EXPECT_EQ(lido.FieldByName(QStringLiteral("OBS")).AsString(), QStringLiteral("entregar à tarde"));
}

TEST_F(TArquivoTest, TheFileIsTheOwnersOnlyAndReplacedWhole) {
    const QString arquivo = Pasta.Arquivo(QStringLiteral("pedidos"));
    QdTeste::GravarArquivo(arquivo, QByteArray(100000, 'x'));
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                                       QFileDevice::ReadGroup);
    Pedidos.SaveToFile(arquivo);
    EXPECT_EQ(QFileInfo(arquivo).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                  QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_LT(QFileInfo(arquivo).size(), 100000);
    TClientDataSet lido;
    lido.LoadFromFile(arquivo);
    EXPECT_EQ(lido.RecordCount(), 3);
}

// A file cut short, changed or foreign is refused with a Portuguese message,
// and the dataset keeps the rows it had.
TEST_F(TArquivoTest, AFileThatCannotBeReadWholeIsRefusedAndChangesNothing) {
    const QByteArray bom = DataPacketFile::Write(Pedidos.Data().value<TDataPacket>());
    QByteArray alterado = bom;
    alterado[alterado.size() / 2] = char(alterado[alterado.size() / 2] ^ 0x20);
    const struct {
        const char* Caso;
        QByteArray Bytes;
        const char* Mensagem;
    } casos[] = {
        {"vazio", QByteArray(), "O arquivo não é um arquivo de dados do Quindora"},
        {"outro formato", QByteArray("PK\3\4") + bom.mid(4), "O arquivo não é um arquivo de dados do Quindora"},
        {"cortado", bom.left(bom.size() - 40), "Arquivo de dados incompleto: o tamanho gravado não confere"},
        {"alterado", alterado, "Arquivo de dados corrompido: a soma de verificação não confere"},
    };
    for (const auto& c : casos) {
        const QString arquivo = Pasta.Arquivo(QString::fromLatin1(c.Caso));
        QdTeste::GravarArquivo(arquivo, c.Bytes);
        TClientDataSet cds;
        Criar(cds);
        cds.Append();
        cds.FieldByName(QStringLiteral("ID")).SetAsInteger(99);
        cds.Post();
        EXPECT_TRUE(QdTeste::Lanca<EDatabaseError>([&] { cds.LoadFromFile(arquivo); },
                                                   QString::fromUtf8(c.Mensagem)))
            << c.Caso;
        EXPECT_EQ(cds.RecordCount(), 1) << c.Caso;
        EXPECT_EQ(cds.FieldByName(QStringLiteral("ID")).AsInteger(), 99) << c.Caso;
    }
}

// Inside a body that passed the digest (a bug of a writer), the reader
// names the row and the field it could not read.
TEST(TCorpoPacoteTest, ABadValueNamesItsRowAndField) {
    TClientDataSet cds;
    cds.FieldDefs().Add(QStringLiteral("NOME"), ftString, 10);
    cds.FieldDefs().Add(QStringLiteral("ATIVO"), ftBoolean);
    cds.CreateDataSet();
    for (const char* nome : {"ARRUELA", "PORCA"}) {
        cds.Append();
        cds.FieldByName(QStringLiteral("NOME")).SetAsString(QString::fromLatin1(nome));
        cds.FieldByName(QStringLiteral("ATIVO")).SetAsBoolean(true);
        cds.Post();
    }
    const QByteArray corpo = DataPacketFile::WriteBody(cds.Data().value<TDataPacket>());
    EXPECT_EQ(DataPacketFile::ReadBody(corpo).RecordCount(), 2);

    QByteArray logico = corpo;
    logico.replace(QByteArray("PORCA\x07\x01"), QByteArray("PORCA\x07\x05"));
    QByteArray tipo = corpo;
    tipo.replace(QByteArray("PORCA\x07"), QByteArray("PORCA\x63"));
    const struct {
        QByteArray Corpo;
        const char* Mensagem;
    } casos[] = {
        {logico, "Arquivo de dados inválido (registro 2, campo ATIVO): valor lógico inválido"},
        {tipo, "Arquivo de dados inválido (registro 2, campo ATIVO): tipo de valor 99 desconhecido"},
        {corpo.left(corpo.size() - 3),
         "Arquivo de dados inválido (registro 2, campo ATIVO): o arquivo termina antes do fim dos dados"},
        {corpo + "x", "Arquivo de dados inválido: há dados depois do último registro"},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(QdTeste::Lanca<EDatabaseError>([&] { DataPacketFile::ReadBody(c.Corpo); },
                                                   QString::fromUtf8(c.Mensagem)));
}

}  // namespace tst_DataPacketFile_impl
