<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="vale" tilewidth="2" tileheight="2" tilecount="4" columns="2">
 <image source="vale.png" width="4" height="4"/>
 <tile id="1">
  <properties>
   <property name="pathinfo" value="TB"/>
  </properties>
 </tile>
 <tile id="2">
  <properties>
   <property name="lore">Keeps to the river.
Flees from fire.</property>
   <property name="towards" value="left"/>
   <property name="unittype" value="creep"/>
  </properties>
 </tile>
</tileset>
